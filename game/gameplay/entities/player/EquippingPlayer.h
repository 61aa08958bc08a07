#pragma once

#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/player/Player.h"
#include "game/shell/PlayerMetaStats.h"

#include <memory>
#include <vector>

namespace Core::Entities::Player {

/// The hero of the equipping stage. It fights with a copy of the meta stats, so what it buys in the
/// stage never touches them; its shared record carries that copy and its items to the fight.
class EquippingPlayer final : public Player {
public:
    /// The stage has started: Stats becomes a fresh copy of the meta fighting stats.
    void Init(const Meta::PlayerMetaStats& metaStats);
    /// Made on the first call from Stats and the bought items, then the same record every time.
    [[nodiscard]] std::shared_ptr<PlayerSharedData> GetSharedData();
    [[nodiscard]] bool IsInitialised() const { return _initialised; }

private:
    std::shared_ptr<PlayerSharedData> _sharedData;
    std::vector<Equipment::EquipmentItemData> _items;
    bool _initialised = false;
};

} // namespace Core::Entities::Player
