/*
 * Runs a shower of particles that carry a reward to an end point, as a small state machine stepped
 * by LateUpdate. MoveItemLerp stores the callbacks and starts the burst; when the wait is over,
 * Capture copies the live particles and their starting data, and MoveParticles moves that copy and
 * writes it back each frame. After the last arrival the remainder is paid, the system is cleared
 * and a second wait leads to onComplete. Callbacks may stop or restart the shower, so the code
 * looks at _phase again after calling them in mid-flight.
 */
#include "framework/effects/collect/CollectEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

namespace Orvelle::Core::Effects::CollectEffect {

namespace {

/// A particle this close to the end point would divide its progress by almost nothing.
constexpr float MinimumDistance = 1e-4f;
// Compared with the raw progress, not with the output of the position curve.
constexpr float Arrival = 0.9f;

} // namespace

// Looked up on first use and again whenever the reference is empty.
Engine::ParticleSystem* CollectEffect::CurrencyParticle() {
    if (!_particleSystem) {
        _particleSystem = GetComponent<Engine::ParticleSystem>();
    }
    return _particleSystem.Get();
}

Engine::ParticleSystemRenderer* CollectEffect::CurrencyParticleRenderer() {
    if (!_renderer) {
        _renderer = GetComponent<Engine::ParticleSystemRenderer>();
    }
    return _renderer.Get();
}

Engine::Camera* CollectEffect::MainCamera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    return _camera.Get();
}

void CollectEffect::MoveItemLerp(int reward, Engine::Transform* endPoint, std::function<void()> onComplete,
                                 std::function<void()> onFirstCompleted,
                                 std::function<void(int)> onReturnPartItem) {
    // A given end point replaces the stored one and stays in use for later showers that pass none.
    if (endPoint != nullptr) {
        m_endPointFlying = endPoint;
    }
    if (Engine::ParticleSystem* system = CurrencyParticle()) {
        system->Play();
    }
    _reward = reward;
    _onComplete = std::move(onComplete);
    _onFirstCompleted = std::move(onFirstCompleted);
    _onReturnPartItem = std::move(onReturnPartItem);
    _isPlaying = true;
    // Going back to Bursting is also what tells a running MoveParticles that its shower was
    // replaced.
    _phase = Phase::Bursting;
    _wait = m_delayFlying;
}

void CollectEffect::StopEffects() {
    if (Engine::ParticleSystem* system = CurrencyParticle()) {
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Clear();
    }
    // Idle makes LateUpdate return at once, so neither the remainder nor onComplete follows.
    _phase = Phase::Idle;
    _isPlaying = false;
}

// Takes the snapshot the flight works on. The per-particle arrays share one index with _particles
// and are all refilled here, so they must keep the same length until the next Capture.
void CollectEffect::Capture() {
    Engine::ParticleSystem* system = CurrencyParticle();
    _particles.clear();
    const int n = system != nullptr ? system->GetParticles(_particles) : 0;
    _particles.resize(static_cast<size_t>(n));
    _completed = 0;
    _firstCounted = false;
    if (Engine::ParticleSystemRenderer* renderer = CurrencyParticleRenderer()) {
        renderer->SetVelocityScale(0.0f);
    }
    // With no particle to carry it, the whole reward is paid at the end.
    _remainder = n > 0 ? _reward % n : _reward;
    const Engine::Vector3 end = Target();
    _distance.assign(_particles.size(), 0.0f);
    _start.assign(_particles.size(), {});
    _progress.assign(_particles.size(), 0.0f);
    _counted.assign(_particles.size(), false);
    for (size_t i = 0; i < _particles.size(); ++i) {
        // The random factor spreads the arrivals. At speed 1 and a distance of 4, the divisor lies
        // between 2.4 and 4, so reaching 0.9 takes from about 2.2 to 3.6 seconds.
        _distance[i] = std::max(MinimumDistance, Engine::Vector3::Distance(_particles[i].position, end) *
                                                     Engine::Random::Range(0.6f, 1.0f));
        _start[i] = _particles[i].position;
    }
    // The first particle's size serves as the starting size for all of them.
    _size0 = _particles.empty() ? 1.0f : _particles.front().startSize.x;
}

Engine::Vector3 CollectEffect::Target() {
    if (!m_endPointFlying) {
        return GetTransform()->Position();
    }
    const Engine::Vector3 end = m_endPointFlying->Position();
    Engine::Camera* camera = MainCamera();
    return camera != nullptr ? camera->ViewportToWorldPoint(camera->WorldToViewportPoint(end)) : end;
}

void CollectEffect::MoveParticles(float deltaTime) {
    const int n = static_cast<int>(_particles.size());
    // Read anew every frame, so the particles follow an end point that moves, while their start
    // points stay fixed.
    const Engine::Vector3 target = Target();
    // Integer division; the part lost here is _remainder.
    const int share = n > 0 ? _reward / n : 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Engine::Particle& particle = _particles[i];
        if (_progress[i] < Arrival) {
            // Speed over distance gives progress per second, so a larger stored distance means a
            // slower fill.
            _progress[i] += deltaTime * m_speedMove / _distance[i];
            const float along = m_curvePosition.Evaluate(_progress[i]);
            particle.velocity = {};
            particle.position = Engine::Vector3::Lerp(_start[i], target, Engine::Mathf::Clamp01(along));
            particle.SetStartSize(Engine::Mathf::Lerp(
                _size0, m_endSize, Engine::Mathf::Clamp01(m_curveSize.Evaluate(_progress[i]))));
            particle.rotation =
                Engine::Mathf::MoveTowards(particle.rotation, m_endRotation, along * deltaTime);
        }
        if (_progress[i] >= Arrival) {
            // Arrived particles stay in the list with no lifetime left, which keeps the indices
            // steady; _counted keeps them from paying again on later frames.
            particle.remainingLifetime = 0.0f;
            if (!_counted[i]) {
                _counted[i] = true;
                ++_completed;
                // Copies: a callback may start a new shower, which replaces them.
                if (auto pay = _onReturnPartItem) {
                    pay(share);
                }
                // The phase is tested again because the payment just made may have stopped or
                // replaced the shower.
                if (!_firstCounted && _phase == Phase::Flying) {
                    _firstCounted = true;
                    if (auto first = _onFirstCompleted) {
                        first();
                    }
                }
                if (_phase != Phase::Flying) {
                    return; // a callback stopped or replaced the shower
                }
            }
        }
    }
    // Written back only when the loop ran to its end; after an interruption the old copy must not
    // overwrite the system's particles.
    if (Engine::ParticleSystem* system = CurrencyParticle()) {
        system->SetParticles(_particles, n);
    }
}

void CollectEffect::LateUpdate() {
    const float deltaTime = Engine::Time::DeltaTime();
    switch (_phase) {
    case Phase::Idle:
        return;
    case Phase::Bursting:
        _wait -= deltaTime;
        if (_wait > 0.0f) {
            return;
        }
        // Captured once, at the end of the burst, so particles emitted later are not part of the
        // flight. The fall-through lets the first movement happen in this same frame.
        Capture();
        _phase = Phase::Flying;
        [[fallthrough]];
    case Phase::Flying:
        // The last arrival is noticed on the next frame, which then pays the remainder. With no
        // particles the test is 0 < 0, so the whole reward is paid right away.
        if (_completed < static_cast<int>(_particles.size())) {
            MoveParticles(deltaTime);
            return;
        }
        if (auto pay = _onReturnPartItem) {
            // Called even when the remainder is 0, as with 12 over 3 particles.
            pay(_remainder);
        }
        if (_phase != Phase::Flying) {
            return;
        }
        if (Engine::ParticleSystem* system = CurrencyParticle()) {
            system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
            system->Clear();
        }
        _phase = Phase::Finishing;
        _wait = m_delayOnComplete;
        return;
    case Phase::Finishing:
        _wait -= deltaTime;
        if (_wait > 0.0f) {
            return;
        }
        // The state is reset before the callback, so a shower started from onComplete is not
        // overwritten.
        _phase = Phase::Idle;
        _isPlaying = false;
        if (auto done = _onComplete) {
            done();
        }
        return;
    }
}

} // namespace Orvelle::Core::Effects::CollectEffect
