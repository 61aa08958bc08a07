#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/effects/EffectPlayer.h"

#include <string>

namespace Orvelle::Core::Effects {

class EffectManager;

/// A scene component's reference to a named effect at an anchor, remembering the player it started
/// last so it can stop or fade it. Without a manager given, the application's is looked up once;
/// when there is none, playing logs a warning and plays nothing.
struct EffectConfig {
    EffectManager* m_effectManager = nullptr;
    std::string m_effectName;
    Engine::Ref<Engine::Transform> m_parent;

    EffectConfig() = default;
    EffectConfig(std::string effectName, Engine::Transform* parent)
        : m_effectName(std::move(effectName)), m_parent(parent) {}

    /// Stops the last player, then plays at the anchor's world position (as the player's local one).
    EffectPlayer* PlayEffectInPos();
    /// Stops the last player, then plays under the anchor.
    EffectPlayer* PlayEffectInParent();
    void StopEffect();
    void FadeEffect();
    [[nodiscard]] bool IsPlaying() const;

private:
    EffectManager* Manager();
    /// Stops the last player, then plays the effect under `parent` (none: the scene) at `position`.
    EffectPlayer* Play(Engine::Transform* parent, Engine::Vector3 position);

    Engine::Ref<EffectPlayer> m_currentEffectPlayer;
    bool _lookedUp = false;
};

} // namespace Orvelle::Core::Effects
