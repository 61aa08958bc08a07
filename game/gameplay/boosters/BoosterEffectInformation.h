#pragma once

#include "game/shell/tools/FrameTimer.h"

#include <string>

namespace Core::Boosters {

/// One active booster effect on a buyer. LifeTime counts the effect's seconds; the container
/// advances it every frame and completes the effect when it runs out.
class BoosterEffectInformation {
public:
    BoosterEffectInformation(float lifeTime, std::string nameEffect)
        : LifeTime(lifeTime, 0.0f), NameEffect(std::move(nameEffect)) {}
    virtual ~BoosterEffectInformation() = default;
    BoosterEffectInformation(const BoosterEffectInformation&) = delete;
    BoosterEffectInformation& operator=(const BoosterEffectInformation&) = delete;

    /// Once per frame while active.
    virtual void Update() = 0;
    /// The same kind was picked up again while this one is active.
    virtual void UpdateData() = 0;
    /// The effect starts.
    virtual void Init() {}
    /// The effect ends.
    virtual void CompleteBooster() {}

    Tools::FrameTimer LifeTime;
    std::string NameEffect;
};

} // namespace Core::Boosters
