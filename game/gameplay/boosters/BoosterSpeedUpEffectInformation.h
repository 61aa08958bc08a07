#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/boosters/BoosterEffectInformation.h"
#include "game/gameplay/entities/MovementBase.h"
#include "game/shell/configs/BoosterSpeedUpConfig.h"

namespace Core::Boosters {

/// More movement speed while it lasts, with the buyer's ghost trail or running particles. The
/// speed it returns to is the one the buyer had when the effect was made.
class BoosterSpeedUpEffectInformation final : public BoosterEffectInformation {
public:
    BoosterSpeedUpEffectInformation(float lifeTime, std::string nameEffect, Entities::MovementBase& movement,
                                    const Configs::Boosters::BoosterSpeedUpConfig& config);

    void Update() override {}
    /// The trail starts over for the whole lifetime; the speed stays.
    void UpdateData() override;
    /// The faster speed, the trail, the particles.
    void Init() override;
    /// Back to the old speed; the particles stop emitting and play out.
    void CompleteBooster() override;

    [[nodiscard]] float OldSpeed() const { return oldSpeed; }
    [[nodiscard]] float NewSpeed() const { return newSpeed; }

private:
    Engine::Ref<Entities::MovementBase> _movementBase;
    float oldSpeed;
    float newSpeed;
    float _time;
    std::string _particlesTemplate;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Configs::Boosters::DisplayEffect _effect;
};

} // namespace Core::Boosters
