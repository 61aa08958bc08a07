#pragma once

#include "game/gameplay/boosters/BoosterEffectInformation.h"
#include "game/shell/configs/BoosterMagnetConfig.h"

namespace Core::Environment {
class ResourcesBackpack;
}

namespace Core::Boosters {

/// One wide sweep of money into the backpack, made when the effect is created (also when a magnet
/// is already active). The lifetime only keeps it listed as active.
class BoosterMagnetEffectInformation final : public BoosterEffectInformation {
public:
    /// Most pick-ups one sweep takes.
    static constexpr int SizeOverlap = 100;

    BoosterMagnetEffectInformation(float lifeTime, std::string nameEffect,
                                   Environment::ResourcesBackpack& backpack,
                                   const Configs::Boosters::BoosterMagnetConfig& config);

    void Update() override {}
    void UpdateData() override {}
};

} // namespace Core::Boosters
