/*
 * Starts a named effect through the effect manager and keeps a reference to the player it got, so
 * that later calls act on that player. Both public play methods go through Play, which ends the
 * previous player before it asks for a new one; stopping and fading drop the reference.
 */
#include "framework/effects/EffectConfig.h"

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "framework/effects/Effects.h"

namespace Orvelle::Core::Effects {

EffectManager* EffectConfig::Manager() {
    // _lookedUp makes a failed lookup final: later calls skip the container and only log the
    // warning again.
    if (m_effectManager == nullptr && !_lookedUp) {
        _lookedUp = true;
        m_effectManager = Engine::DiContainer::Application().TryResolve<EffectManager>();
    }
    if (m_effectManager == nullptr) {
        Engine::Debug::LogWarning("No effect manager to play " + m_effectName);
    }
    return m_effectManager;
}

EffectPlayer* EffectConfig::Play(Engine::Transform* parent, Engine::Vector3 position) {
    // An empty name returns before StopEffect, so the last player goes on.
    if (m_effectName.empty()) {
        return nullptr;
    }
    StopEffect();
    EffectManager* manager = Manager();
    if (manager == nullptr) {
        return nullptr;
    }
    EffectPlayer* player =
        manager->PlayEffect(m_effectName, parent, position, Engine::Quaternion::Identity());
    m_currentEffectPlayer = Engine::Ref<EffectPlayer>(player);
    return player;
}

EffectPlayer* EffectConfig::PlayEffectInPos() {
    const Engine::Transform* anchor = m_parent.Get();
    return Play(nullptr, anchor != nullptr ? anchor->Position() : Engine::Vector3{});
}

EffectPlayer* EffectConfig::PlayEffectInParent() {
    return Play(m_parent.Get(), Engine::Vector3{});
}

void EffectConfig::StopEffect() {
    if (EffectPlayer* player = m_currentEffectPlayer.Get()) {
        player->Stop();
    }
    m_currentEffectPlayer = {};
}

void EffectConfig::FadeEffect() {
    if (EffectPlayer* player = m_currentEffectPlayer.Get()) {
        player->Fade();
    }
    // With the reference dropped, a later StopEffect leaves the fading player alone, and IsPlaying
    // is false while the fade still runs.
    m_currentEffectPlayer = {};
}

bool EffectConfig::IsPlaying() const {
    const EffectPlayer* player = m_currentEffectPlayer.Get();
    return player != nullptr && player->IsPlaying();
}

} // namespace Orvelle::Core::Effects
