#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/animation/UiAnimationComponent.h"
#include "game/ui/tabs/TabButtonsConfig.h"

#include <string>

namespace UI::Tabs {

/// The look of a footer button: its outline fades in when selected (after a short delay) and out
/// otherwise; a locked button shows the lock.
class TabButtonView final : public Engine::Component {
public:
    void Init(const TabButtonsConfig& config) { _tabButtonsConfig = config; }
    void SetActive();
    void SetNonActive();
    void SetLocked();

    // Authoring.
    void SetViews(Engine::Image* icon, Engine::Text* description, std::string lockedSprite,
                  Engine::Image* outline, Orvelle::Core::Ui::UiAnimationComponent* animation = nullptr) {
        _icon = icon;
        _description = description;
        _lockedSprite = std::move(lockedSprite);
        _outlineImage = outline;
        _animation = animation;
    }

protected:
    void OnDestroy() override { _fadeAnimation.Kill(); }

private:
    void PlayClip(int index);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _description;
    std::string _lockedSprite;
    Engine::Ref<Orvelle::Core::Ui::UiAnimationComponent> _animation;
    Engine::Ref<Engine::Image> _outlineImage;
    TabButtonsConfig _tabButtonsConfig;
    Engine::Tween _fadeAnimation;
};

} // namespace UI::Tabs
