/*
 * Sweeps money into the backpack straight from the constructor, so a repeat pick-up still sweeps
 * although the container then drops the new effect without calling Init.
 */
#include "game/gameplay/boosters/BoosterMagnetEffectInformation.h"

#include "game/gameplay/money/ResourcesBackpack.h"

namespace Core::Boosters {

BoosterMagnetEffectInformation::BoosterMagnetEffectInformation(
    float lifeTime, std::string nameEffect, Environment::ResourcesBackpack& backpack,
    const Configs::Boosters::BoosterMagnetConfig& config)
    : BoosterEffectInformation(lifeTime, std::move(nameEffect)) {
    // A collection radius of 2 and an increment of 3 sweep a radius of 5.
    backpack.MagneOverlapInRadius(backpack.CollectionRadius() + config.IncrementRadius(), SizeOverlap);
}

} // namespace Core::Boosters
