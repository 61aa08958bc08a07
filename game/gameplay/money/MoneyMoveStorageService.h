#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/money/CollectableResource.h"

#include <vector>

namespace Core::Environment {

/// The pick-ups a collector has in flight, in the order they were added. Each update steps every
/// flight that still exists, then drops the entries that are gone or have arrived.
class MoneyMoveStorageService {
public:
    void AddInStorage(CollectableResource* money) { _moneyMoveList.emplace_back(money); }
    /// One frame of every straight flight.
    void UpdateMoveInStorage();
    /// One frame of every magnet flight.
    void UpdateMagnetMoveInStorage();

    [[nodiscard]] int Count() const { return static_cast<int>(_moneyMoveList.size()); }

private:
    void CleanUp();

    std::vector<Engine::Ref<CollectableResource>> _moneyMoveList;
};

} // namespace Core::Environment
