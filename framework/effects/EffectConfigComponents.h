/*
 * Puts effect references on scene objects, so that other code can start and end them through a
 * component. The calls are passed on to EffectConfig, which holds the state; the list version
 * repeats each call for its entries and gathers the results.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/effects/EffectConfig.h"

#include <vector>

namespace Orvelle::Core::Effects {

/// One effect reference on a scene object.
class EffectConfigComponent : public Engine::Component {
public:
    EffectConfig m_effect;

    EffectPlayer* PlayEffectInPos() { return m_effect.PlayEffectInPos(); }
    EffectPlayer* PlayEffectInParent() { return m_effect.PlayEffectInParent(); }
    void StopEffect() { m_effect.StopEffect(); }
    void FadeEffect() { m_effect.FadeEffect(); }
    [[nodiscard]] bool IsPlaying() const { return m_effect.IsPlaying(); }
};

/// Several effect references on a scene object, played, stopped and faded in list order.
class MultiEffectConfigComponent : public Engine::Component {
public:
    std::vector<EffectConfig> m_effects;

    std::vector<EffectPlayer*> PlayEffectInPos() {
        std::vector<EffectPlayer*> players;
        for (EffectConfig& effect : m_effects) {
            // A null from an entry that could not play is kept, so the result has one element per
            // entry and players[i] belongs to m_effects[i].
            players.push_back(effect.PlayEffectInPos());
        }
        return players;
    }
    std::vector<EffectPlayer*> PlayEffectInParent() {
        std::vector<EffectPlayer*> players;
        for (EffectConfig& effect : m_effects) {
            players.push_back(effect.PlayEffectInParent());
        }
        return players;
    }
    void StopEffect() {
        for (EffectConfig& effect : m_effects) {
            effect.StopEffect();
        }
    }
    void FadeEffect() {
        for (EffectConfig& effect : m_effects) {
            effect.FadeEffect();
        }
    }
    [[nodiscard]] bool IsPlaying() const {
        // One playing entry is enough; an empty list, or one whose entries were all faded or
        // stopped, gives false.
        for (const EffectConfig& effect : m_effects) {
            if (effect.IsPlaying()) {
                return true;
            }
        }
        return false;
    }
};

} // namespace Orvelle::Core::Effects
