#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/money/ResourcesBackpack.h"

namespace Core::Environment {

/// The floating money counter behind the hero, drawn in the scene: a plate with the carried money
/// on it. Every frame it sits `DistanceBack` behind its root at height `Height`, unrotated, and
/// shows the count as FormatValue writes it. Shown and hidden with a fade; hidden until first shown.
class CounterBackpack : public Engine::Component {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float Height = 0.15f;
    static constexpr float DistanceBack = 1.75f;

    /// What the template sets: the plate, the text, the group that fades both, what it follows and
    /// whose money it shows.
    void SetViews(Engine::Image* background, Engine::Text* text, Engine::CanvasGroup* group) {
        _background = background;
        _text = text;
        _group = group;
    }
    void SetRoot(Engine::Transform* root) { _root = root; }
    void SetMoneyBackpack(ResourcesBackpack* backpack);

    void Show();
    void Hide();
    /// Hidden at once, without a fade.
    void ForceHide();
    /// True once shown, until hidden.
    [[nodiscard]] bool IsEnable() const { return _isEnable; }
    [[nodiscard]] const std::string& CounterText() const;

protected:
    void Construct(Engine::DiContainer& container) override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Fade(float alpha);
    void Place();

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<ResourcesBackpack> _moneyBackpack;
    Engine::Subscription _visualSetting;
    Engine::Tween _fade;
    int _shownCount = -1;
    bool _isEnable = false;
};

} // namespace Core::Environment
