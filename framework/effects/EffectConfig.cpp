#include "framework/effects/EffectConfig.h"

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "framework/effects/Effects.h"

namespace Orvelle::Core::Effects {

EffectManager* EffectConfig::Manager() {
    if (m_effectManager == nullptr && !_lookedUp) {
        _lookedUp = true;
        m_effectManager = Engine::DiContainer::Application().TryResolve<EffectManager>();
    }
    if (m_effectManager == nullptr) {
        Engine::Debug::LogWarning("No effect manager to play " + m_effectName);
    }
    return m_effectManager;
}

EffectPlayer* EffectConfig::PlayEffectInPos() {
    if (m_effectName.empty()) {
        return nullptr;
    }
    StopEffect();
    EffectManager* manager = Manager();
    if (manager == nullptr) {
        return nullptr;
    }
    Engine::Transform* anchor = m_parent.Get();
    EffectPlayer* player =
        manager->PlayEffect(m_effectName, nullptr, anchor != nullptr ? anchor->Position() : Engine::Vector3{},
                            Engine::Quaternion::Identity());
    m_currentEffectPlayer = Engine::Ref<EffectPlayer>(player);
    return player;
}

EffectPlayer* EffectConfig::PlayEffectInParent() {
    if (m_effectName.empty()) {
        return nullptr;
    }
    StopEffect();
    EffectManager* manager = Manager();
    if (manager == nullptr) {
        return nullptr;
    }
    EffectPlayer* player =
        manager->PlayEffect(m_effectName, m_parent.Get(), Engine::Vector3{}, Engine::Quaternion::Identity());
    m_currentEffectPlayer = Engine::Ref<EffectPlayer>(player);
    return player;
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
    m_currentEffectPlayer = {};
}

bool EffectConfig::IsPlaying() const {
    const EffectPlayer* player = m_currentEffectPlayer.Get();
    return player != nullptr && player->IsPlaying();
}

} // namespace Orvelle::Core::Effects
