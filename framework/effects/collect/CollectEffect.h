#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <functional>
#include <vector>

namespace Orvelle::Core::Effects::CollectEffect {

/// A currency shower: plays the particle system of its object, then draws the live particles to
/// an end point and pays a reward in parts as they arrive (a particle has arrived at 0.9 of its
/// way). The parts always add up to the reward.
class CollectEffect : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> m_endPointFlying;
    /// Seconds the particles burst before they start to fly.
    float m_delayFlying = 0.3f;
    float m_speedMove = 1.0f;
    float m_endSize = 0.0f;
    float m_endRotation = 0.0f;
    /// Seconds between the last arrival and onComplete.
    float m_delayOnComplete = 0.0f;
    Engine::AnimationCurve m_curvePosition = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_curveSize = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// Plays the shower towards `endPoint` (the authored end point when none). Each arriving
    /// particle pays reward / n through `onReturnPartItem`, the remainder is paid after the last;
    /// a shower that finds no live particle pays the whole reward at once. `onFirstCompleted` runs
    /// at the first arrival, `onComplete` at the end. A shower already running is replaced.
    void MoveItemLerp(int reward, Engine::Transform* endPoint, std::function<void()> onComplete,
                      std::function<void()> onFirstCompleted, std::function<void(int)> onReturnPartItem);
    /// Stops and clears the particles and the running shower; nothing more is paid.
    void StopEffects();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    [[nodiscard]] Engine::ParticleSystem* CurrencyParticle();
    [[nodiscard]] Engine::ParticleSystemRenderer* CurrencyParticleRenderer();
    [[nodiscard]] Engine::Camera* MainCamera();

protected:
    void LateUpdate() override;

private:
    enum class Phase { Idle, Bursting, Flying, Finishing };

    void Capture();
    void MoveParticles(float deltaTime);
    [[nodiscard]] Engine::Vector3 Target();

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ParticleSystemRenderer> _renderer;
    Engine::Ref<Engine::Camera> _camera;
    bool _isPlaying = false;
    Phase _phase = Phase::Idle;
    float _wait = 0.0f;
    int _reward = 0;
    int _remainder = 0;
    int _completed = 0;
    bool _firstCounted = false;
    float _size0 = 1.0f;
    std::vector<Engine::Particle> _particles;
    std::vector<float> _distance;
    std::vector<Engine::Vector3> _start;
    std::vector<float> _progress;
    std::vector<bool> _counted;
    std::function<void()> _onComplete;
    std::function<void()> _onFirstCompleted;
    std::function<void(int)> _onReturnPartItem;
};

} // namespace Orvelle::Core::Effects::CollectEffect
