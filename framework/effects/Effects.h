#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "framework/effects/EffectPlayer.h"
#include "framework/effects/EffectProperty.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ObjectTemplates;
}

namespace Orvelle::Core::Effects {

/// The pool of effect players, one list per named effect, each least recently started first.
/// Templates are the object templates named m_effectsPath + the effect's name; one that does not
/// exist is warned about once ("Effect prefab not found") and its effect plays nothing. Idle players
/// wait inactive under the pool's object; each frame the pool takes back the players that have
/// stopped playing.
class Effects : public Engine::Component {
public:
    std::string m_effectsPath = "Prefabs/Effects/";

    [[nodiscard]] std::vector<EffectProperty>& EffectsProperties() { return m_effectsProperties; }
    void SetEffectsProperties(std::vector<EffectProperty> properties) {
        m_effectsProperties = std::move(properties);
    }
    /// Where templates are found (the application's, when not set).
    void SetTemplates(const Engine::ObjectTemplates* templates) { _templates = templates; }

    /// Makes the players of every static effect.
    void CreateStaticEffects();
    /// An idle player of `targetName`, else (at its maximum) the least recently started one, else a
    /// new one; null when the effect has no template. `list` is set to the effect's list.
    EffectPlayer* GetEffectFromPool(const std::string& targetName, std::vector<EffectPlayer*>*& list);
    /// Marks `player` started: active, and last of its list.
    void AddToPlay(std::vector<EffectPlayer*>& list, EffectPlayer* player);
    void StopActiveEffects();

    [[nodiscard]] const std::vector<EffectPlayer*>& ActiveEffects() const { return m_activeEffects; }
    /// The players made for `effectName`, least recently started first.
    [[nodiscard]] std::vector<EffectPlayer*> Players(const std::string& effectName) const;

protected:
    void Update() override;

private:
    struct Created {
        EffectProperty property;
        std::vector<EffectPlayer*> players;
    };

    const Engine::ObjectTemplate* GetOrLoadTemplate(const EffectProperty& property);
    EffectPlayer* CreateEffect(const Engine::ObjectTemplate& effectTemplate);
    void OnEffectEnded(EffectPlayer* player);
    void OnEffectDestroyed(EffectPlayer* player);

    std::vector<EffectProperty> m_effectsProperties;
    std::vector<Created> m_createdEffects;
    std::map<std::string, std::optional<const Engine::ObjectTemplate*>> m_effectsTemplate;
    std::vector<EffectPlayer*> m_activeEffects;
    const Engine::ObjectTemplates* _templates = nullptr;
    std::vector<Engine::Subscription> _playerSubscriptions;
};

/// Plays effects by name from the pool.
class EffectManager {
public:
    explicit EffectManager(Effects& effects) : m_effects(&effects) {}

    /// Makes the static players.
    void Init() { m_effects->CreateStaticEffects(); }
    /// The player now playing `name` (placed under `parent` when given, at the local `position` and
    /// `rotation`); null when the effect cannot play.
    EffectPlayer* PlayEffect(const std::string& name, Engine::Transform* parent, Engine::Vector3 position,
                             Engine::Quaternion rotation);
    void StopAllActiveEffects() { m_effects->StopActiveEffects(); }

private:
    Effects* m_effects;
};

} // namespace Orvelle::Core::Effects
