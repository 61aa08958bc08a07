/*
 * Runs a particle system on the CPU. Update feeds the frame time to Simulate, which ages and moves
 * the live list, walks the emission clock and calls Spawn for the rate and the bursts, then runs
 * the stop action once nothing is left. Both Emit calls go through the same Spawn, so the particle
 * cap holds for them too. Play resets the cycle state (_time, _emitAccumulator, _burstClock) and
 * sets _played, which arms the stop action.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float Gravity = 9.81f;
}

void ParticleSystem::Awake() {
    // Multiplying by an odd constant keeps different 32-bit ids different while scattering
    // neighbouring ones, so systems created in a row do not start with similar seeds.
    SetRandomSeed(static_cast<uint32_t>(InstanceId() * 2654435761u));
    if (GetComponent<ParticleSystemRenderer>() == nullptr) {
        GetGameObject()->AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    if (_main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
    // Disarms the stop action, so a run cut short by disabling does not trigger it in a later
    // Simulate.
    _played = false;
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s._emitting) {
            return;
        }
        s._emitting = true;
        s._played = true;
        s._time = 0.0f;
        s._emitAccumulator = 0.0f;
        // Lies before every moment of the cycle, so a burst at time 0 passes the strict "later
        // than before" test in Simulate.
        s._burstClock = -1.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        // _played stays set: the stop action still runs in the first Simulate that ends with no
        // particles.
        s._emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            s._particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count, nullptr);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    Spawn(count, &params);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = _particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    size_t n = count < 0 ? particles.size() : std::min(particles.size(), static_cast<size_t>(count));
    n = std::min(n, static_cast<size_t>(std::max(_main.maxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

int ParticleSystem::GetCustomParticleData(std::vector<Vector4>& out, ParticleCustomData stream) const {
    out.resize(_particles.size());
    for (size_t i = 0; i < _particles.size(); ++i) {
        out[i] = stream == ParticleCustomData::Custom1 ? _particles[i].custom1 : _particles[i].custom2;
    }
    return static_cast<int>(out.size());
}

void ParticleSystem::SetCustomParticleData(const std::vector<Vector4>& data, ParticleCustomData stream) {
    size_t n = std::min(data.size(), _particles.size());
    for (size_t i = 0; i < n; ++i) {
        (stream == ParticleCustomData::Custom1 ? _particles[i].custom1 : _particles[i].custom2) = data[i];
    }
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast and private to this system.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // Keeps the upper 24 bits, which a float holds exactly, so the result is in [0, 1) and cannot
    // round up to 1. The state must not be zero, since shifts and xors would leave it zero for
    // good; SetRandomSeed sees to that.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

// Draws points in the surrounding cube until one falls inside the sphere, which fills the volume
// evenly. About half the tries succeed, so sixteen misses in a row are very rare; the centre is
// returned then, and Spawn gives it an upward direction.
Vector3 ParticleSystem::InsideUnitSphere() {
    for (int tries = 0; tries < 16; ++tries) {
        Vector3 p{NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f, NextFloat() * 2.0f - 1.0f};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
    return Vector3::Zero();
}

void ParticleSystem::Spawn(int count, const ParticleEmitParams* params) {
    // Negative when maxParticles was lowered below the number alive; the loop then does not run,
    // and the surplus dies of age.
    const int room = std::max(_main.maxParticles, 0) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    Transform* transform = GetTransform();
    const bool world = _main.simulationSpace == ParticleSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector3 offset;
        Vector3 direction = Vector3::Forward();
        if (_shape.enabled) {
            if (_shape.type == ParticleShapeType::Sphere) {
                offset = InsideUnitSphere() * _shape.radius;
                direction = offset.Normalized();
                if (direction == Vector3::Zero()) {
                    direction = Vector3::Up();
                }
            } else {
                float angle = NextFloat() * 2.0f * Mathf::PI;
                // The square root fills the disc evenly. The inner half of the radius covers a
                // quarter of the area, and r is below 0.5 for a quarter of the draws.
                float r = std::sqrt(NextFloat());
                Vector2 disc{std::cos(angle) * r, std::sin(angle) * r};
                offset = Vector3{disc.x, disc.y, 0.0f} * _shape.radius;
                // The place on the disc sets the tilt: the centre flies straight along z, the rim
                // at the full angle. With 45 degrees and r = 0.5 the slope is 0.5, about 27
                // degrees. The clamp stays short of 90, where the tangent has no finite value.
                float spread = std::tan(Mathf::Clamp(_shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                direction = Vector3{disc.x * spread, disc.y * spread, 1.0f}.Normalized();
            }
        }
        Particle p;
        float speed = _main.startSpeed.At(NextFloat());
        Vector3 localVelocity = direction * speed;
        if (world) {
            p.position = transform->TransformPoint(offset);
            p.velocity = transform->TransformDirection(localVelocity);
        } else {
            p.position = offset;
            p.velocity = localVelocity;
        }
        p.SetStartSize(_main.startSize.At(NextFloat()) * _main.startSizeMultiplier);
        p.rotation = _main.startRotation.At(NextFloat());
        p.startColor = _main.startColor;
        p.startLifetime = _main.startLifetime.At(NextFloat());
        if (params != nullptr) {
            if (params->position) {
                p.position =
                    *params->position + (params->applyShapeToPosition ? p.position : Vector3::Zero());
            }
            if (params->velocity) {
                p.velocity = *params->velocity;
            }
            if (params->startSize) {
                p.SetStartSize(*params->startSize);
            }
            // Applied after startSize, so it wins when both are set. Neither is scaled by
            // startSizeMultiplier.
            if (params->startSize3D) {
                p.startSize = *params->startSize3D;
            }
            if (params->startColor) {
                p.startColor = *params->startColor;
            }
            if (params->startLifetime) {
                p.startLifetime = *params->startLifetime;
            }
            if (params->rotation) {
                p.rotation = *params->rotation;
            }
        }
        p.remainingLifetime = p.startLifetime;
        // A particle without lifetime never enters the list, so it is not drawn even once.
        if (p.remainingLifetime > 0.0f) {
            _particles.push_back(p);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    seconds = std::max(seconds, 0.0f);

    Vector3 gravity = Vector3::Down() * (Gravity * _main.gravityModifier);
    // Local particles keep their velocity in the object's axes, so world-down has to be turned
    // into those axes or gravity would tilt with the object.
    if (_main.simulationSpace == ParticleSimulationSpace::Local && gravity != Vector3::Zero()) {
        gravity = GetTransform()->InverseTransformDirection(gravity);
    }
    // Moving comes before emission, so newborn particles keep their birth position and full
    // lifetime until the next step. Velocity changes before position: from rest, 0.1 s of full
    // gravity gives 0.981 units per second and a move of 0.0981.
    for (Particle& p : _particles) {
        p.remainingLifetime -= seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (_emitting) {
        // The floor gives every cycle a length. A looping cycle of zero seconds would use up none
        // of the remaining time and the loop would not end.
        const float duration = std::max(_main.duration, 0.01f);
        float remaining = seconds;
        // Walk the step cycle by cycle so bursts and the end of a non-looping cycle land right.
        while (_emitting) {
            // Stops at the end of the cycle. With a duration of 5, _time at 4.9 and 0.3 seconds to
            // go, the first pass takes 0.1 and wraps, the second takes 0.2 from the new start.
            float step = std::min(remaining, duration - _time);
            float before = _burstClock;
            _time += step;
            _burstClock = _time;
            remaining -= step;
            if (_emission.enabled) {
                _emitAccumulator += _emission.rateOverTime * step;
                // Spawns whole particles and carries the fraction on. At 10 per second and 60
                // frames per second each frame adds about 0.17, so one is born roughly every sixth
                // frame.
                int n = static_cast<int>(_emitAccumulator);
                _emitAccumulator -= static_cast<float>(n);
                Spawn(n, nullptr);
                for (const ParticleBurst& burst : _emission.bursts) {
                    // Open at the start and closed at the end, so consecutive steps never fire a
                    // burst twice: with steps ending at 0.4 and 0.6, a burst at 0.5 belongs to the
                    // second alone.
                    if (burst.time > before && burst.time <= _time) {
                        Spawn(burst.count, nullptr);
                    }
                }
            }
            if (_time < duration) {
                break;
            }
            if (!_main.loop) {
                _emitting = false;
                break;
            }
            _time = 0.0f;
            _burstClock = -1.0f;
            // A step that ends exactly on the cycle's end leaves the next cycle's first burst to
            // the next call.
            if (remaining <= 0.0f) {
                break;
            }
        }
    }

    // Tested after emission, so a system waiting between bursts still counts as playing. Clearing
    // _played first makes the action run once for each Play; particles from Emit alone do not arm
    // it.
    if (_played && !IsPlaying()) {
        _played = false;
        if (_main.stopAction == ParticleStopAction::Disable) {
            GetGameObject()->SetActive(false);
        } else if (_main.stopAction == ParticleStopAction::Destroy) {
            Object::Destroy(GetGameObject());
        }
    }
}

} // namespace Engine
