#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Orvelle::Core::Effects {

/// The root component of every effect template: plays, stops and fades the effect, and tells its
/// pool when it has stopped (EndEffect) or is being destroyed (DestroyEffect). A fade runs one step
/// a frame until the effect has run out, then stops it.
class EffectPlayer : public Engine::Component {
public:
    Engine::Event<EffectPlayer*> EndEffect;
    Engine::Event<EffectPlayer*> DestroyEffect;

    [[nodiscard]] virtual bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] virtual bool IsLooping() const { return false; }
    /// Places the player (under `parent` when one is given, keeping local values; `position` and
    /// `rotation` are local), activates it and plays.
    virtual void Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation);
    virtual void Stop();
    /// Lets the effect run out, then stops it; an inactive player stops at once.
    virtual void Fade();

protected:
    void SetIsPlaying(bool playing) { _isPlaying = playing; }
    /// One step of the fade; true once it is over.
    virtual bool FadeStep() { return true; }
    void TryToStopRoutine() { _fading = false; }
    void Update() override;
    void OnDestroy() override;

private:
    bool _isPlaying = false;
    bool _fading = false;
    bool _fadeStarted = false;
};

/// Plays the particle systems of its object (each one by itself).
class ParticlePlayer : public EffectPlayer {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particles;

    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsLooping() const override;
    void Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) override;
    void Stop() override;
    void Fade() override;

protected:
    void Start() override;
    bool FadeStep() override;
};

/// Plays its audio source from full volume; a fade lowers the volume over m_fadeTime seconds.
class AudioPlayer : public EffectPlayer {
public:
    Engine::Ref<Engine::AudioSource> m_audioSource;
    float m_fadeTime = 1.5f;
    bool m_fadeRealTime = false;

    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsLooping() const override;
    void Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) override;
    void Stop() override;
    /// To silence, then stops.
    void Fade() override;
    /// To `toVolume`; stops at the end only `withStop`.
    void Fade(float toVolume, bool withStop);

protected:
    bool FadeStep() override;

private:
    [[nodiscard]] float GetTime() const;

    float m_startVolume = 1.0f;
    float m_endVolume = 0.0f;
    bool m_withStop = true;
    bool _fadeBegun = false;
    float _fadeFromVolume = 1.0f;
    float _fadeStartTime = 0.0f;
};

/// Plays several players of its own object tree as one effect; each keeps its place in the
/// composite, so only the composite is placed.
class CompositePlayer : public EffectPlayer {
public:
    std::vector<Engine::Ref<EffectPlayer>> m_effects;

    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsLooping() const override;
    void Play(Engine::Transform* parent, Engine::Vector3 position, Engine::Quaternion rotation) override;
    void Stop() override;
    void Fade() override;

protected:
    bool FadeStep() override;
};

} // namespace Orvelle::Core::Effects
