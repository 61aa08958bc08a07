/*
 * Runs pooled effects made of particles, sound or other players. Play places and activates the
 * object before a subclass starts its own sources; Stop ends the sources and raises EndEffect, on
 * which the pool takes the player back. Fade only arms a flag: Update then calls the subclass's
 * FadeStep once a frame until it returns true. The subclasses answer IsPlaying from their sources,
 * so an effect that runs out by itself counts as finished before Stop is called.
 */
#include "framework/effects/EffectPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvelle::Core::Effects {

void EffectPlayer::Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) {
    _isPlaying = true;
    Engine::Transform* transform = GetTransform();
    // Without a parent the player stays where it is in the tree, which for a player resting in the
    // pool is under the pool.
    if (parent != nullptr && parent != transform->Parent()) {
        transform->SetParent(parent, false);
    }
    // Tiny differences are not written: 1e-10 is a squared length, so the position must differ by
    // at least 0.00001 units. The rotation is written at a dot product of 0.999999 or less, an
    // angle of about 0.16 degrees.
    if ((transform->LocalPosition() - position).SqrMagnitude() >= 1e-10f) {
        transform->SetLocalPosition(position);
    }
    if (Engine::Quaternion::Dot(transform->LocalRotation(), rotation) <= 0.999999f) {
        transform->SetLocalRotation(rotation);
    }
    // Activation comes last, so the object never shows at its old place.
    GetGameObject()->SetActive(true);
}

void EffectPlayer::Stop() {
    TryToStopRoutine();
    EndEffect.Raise(this);
    _isPlaying = false;
}

void EffectPlayer::Fade() {
    // An inactive object gets no Update, so its fade would never advance.
    if (!GetGameObject()->ActiveInHierarchy()) {
        Stop();
        return;
    }
    _fading = true;
    _fadeStarted = false;
}

void EffectPlayer::Update() {
    if (!_fading) {
        return;
    }
    // The fade's first step comes a frame after it was asked for.
    if (!_fadeStarted) {
        _fadeStarted = true;
        return;
    }
    if (FadeStep()) {
        _fading = false;
    }
}

void EffectPlayer::OnDestroy() {
    // The order matters: the pool first drops the player from its lists, so the EndEffect raised
    // by Stop finds nothing to deactivate or move back on an object that is going away.
    DestroyEffect.Raise(this);
    Stop();
}

bool ParticlePlayer::IsPlaying() const {
    for (const auto& particles : m_particles) {
        if (const Engine::ParticleSystem* system = particles.Get();
            system != nullptr && system->IsPlaying()) {
            return true;
        }
    }
    return false;
}

bool ParticlePlayer::IsLooping() const {
    for (const auto& particles : m_particles) {
        if (const Engine::ParticleSystem* system = particles.Get();
            system != nullptr && system->Main().loop) {
            return true;
        }
    }
    return false;
}

void ParticlePlayer::Start() {
    for (const auto& particles : m_particles) {
        if (Engine::ParticleSystem* system = particles.Get();
            system != nullptr && system->Main().stopAction == Engine::ParticleStopAction::Disable) {
            system->Main().stopAction = Engine::ParticleStopAction::None;
        }
    }
}

void ParticlePlayer::Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) {
    EffectPlayer::Play(parent, position, rotation);
    for (const auto& particles : m_particles) {
        if (Engine::ParticleSystem* system = particles.Get()) {
            system->Play(false);
        }
    }
}

void ParticlePlayer::Stop() {
    TryToStopRoutine();
    for (const auto& particles : m_particles) {
        if (Engine::ParticleSystem* system = particles.Get()) {
            // Live particles are cleared too, so none are left over when the player is used again.
            system->Stop(false, Engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
    EndEffect.Raise(this);
    SetIsPlaying(false);
}

bool ParticlePlayer::FadeStep() {
    // Emission has already been stopped by Fade, so this waits for the particles still alive to
    // die.
    if (IsPlaying()) {
        return false;
    }
    Stop();
    return true;
}

void ParticlePlayer::Fade() {
    TryToStopRoutine();
    for (const auto& particles : m_particles) {
        if (Engine::ParticleSystem* system = particles.Get()) {
            // Only emission ends here; clearing as well would make the effect vanish at once.
            system->Stop(false, Engine::ParticleStopBehavior::StopEmitting);
        }
    }
    EffectPlayer::Fade();
}

bool AudioPlayer::IsPlaying() const {
    const Engine::AudioSource* source = m_audioSource.Get();
    return source != nullptr && source->IsPlaying();
}

bool AudioPlayer::IsLooping() const {
    const Engine::AudioSource* source = m_audioSource.Get();
    return source != nullptr && source->Loop();
}

void AudioPlayer::Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) {
    EffectPlayer::Play(parent, position, rotation);
    if (Engine::AudioSource* source = m_audioSource.Get()) {
        // A fade leaves the source at its end volume, so a reused player would otherwise start
        // silent.
        source->SetVolume(m_startVolume);
        source->Play();
    }
}

void AudioPlayer::Stop() {
    TryToStopRoutine();
    if (Engine::AudioSource* source = m_audioSource.Get()) {
        source->Stop();
    }
    EndEffect.Raise(this);
    SetIsPlaying(false);
}

void AudioPlayer::Fade() {
    Fade(0.0f, true);
}

void AudioPlayer::Fade(float toVolume, bool withStop) {
    TryToStopRoutine();
    m_endVolume = toVolume;
    m_withStop = withStop;
    // The start volume and time are read again at the first step, so a new fade goes on from the
    // volume the previous one had reached.
    _fadeBegun = false;
    EffectPlayer::Fade();
}

float AudioPlayer::GetTime() const {
    return m_fadeRealTime ? static_cast<float>(Engine::Time::RealtimeSinceStartup())
                          : Engine::Time::CurrentTime();
}

bool AudioPlayer::FadeStep() {
    Engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr) {
        return true;
    }
    if (!_fadeBegun) {
        _fadeBegun = true;
        _fadeFromVolume = source->Volume();
        _fadeStartTime = GetTime();
    }
    const float elapsed = GetTime() - _fadeStartTime;
    // The fade ends up to 0.01 seconds early and sets the exact end volume. A fade time of 0 ends
    // at the first step.
    if (elapsed >= m_fadeTime - 0.01f) {
        source->SetVolume(m_endVolume);
        // Without m_withStop the source plays on at the end volume and the player stays in use.
        if (m_withStop) {
            Stop();
        }
        return true;
    }
    const float t = m_fadeTime > 0 ? elapsed / m_fadeTime : 1.0f;
    // Linear between the two volumes: from 1 to 0 over 1.5 seconds, 0.75 seconds in gives t = 0.5
    // and a volume of 0.5.
    source->SetVolume(_fadeFromVolume + (m_endVolume - _fadeFromVolume) * t);
    return false;
}

bool CompositePlayer::IsPlaying() const {
    for (const auto& effect : m_effects) {
        if (const EffectPlayer* player = effect.Get(); player != nullptr && player->IsPlaying()) {
            return true;
        }
    }
    return false;
}

bool CompositePlayer::IsLooping() const {
    for (const auto& effect : m_effects) {
        if (const EffectPlayer* player = effect.Get(); player != nullptr && player->IsLooping()) {
            return true;
        }
    }
    return false;
}

void CompositePlayer::Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) {
    EffectPlayer::Play(parent, position, rotation);
    // The parts play where they are in the composite: handing them the composite's parent and
    // position would pull them out of it, or offset them twice.
    for (const auto& effect : m_effects) {
        if (EffectPlayer* player = effect.Get()) {
            Engine::Transform* transform = player->GetTransform();
            player->Play(nullptr, transform->LocalPosition(), transform->LocalRotation());
        }
    }
}

void CompositePlayer::Stop() {
    TryToStopRoutine();
    for (const auto& effect : m_effects) {
        if (EffectPlayer* player = effect.Get()) {
            player->Stop();
        }
    }
    EndEffect.Raise(this);
    SetIsPlaying(false);
}

bool CompositePlayer::FadeStep() {
    // The parts run their own fades in their own Update; the composite ends once no part reports
    // that it is playing.
    if (IsPlaying()) {
        return false;
    }
    Stop();
    return true;
}

void CompositePlayer::Fade() {
    TryToStopRoutine();
    for (const auto& effect : m_effects) {
        if (EffectPlayer* player = effect.Get()) {
            player->Fade();
        }
    }
    EffectPlayer::Fade();
}

} // namespace Orvelle::Core::Effects
