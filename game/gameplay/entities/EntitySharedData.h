#pragma once

#include "game/gameplay/entities/ManualStats.h"

#include <memory>

namespace Core::Entities {

/// What an entity carries from the equipping scene to the fight: its stats, the very object the
/// entity holds. Kinds add what else their fighter needs.
class EntitySharedData {
public:
    explicit EntitySharedData(std::shared_ptr<ManualStats> stats) : _stats(std::move(stats)) {}
    virtual ~EntitySharedData() = default;

    [[nodiscard]] const std::shared_ptr<ManualStats>& Stats() const { return _stats; }

private:
    std::shared_ptr<ManualStats> _stats;
};

} // namespace Core::Entities
