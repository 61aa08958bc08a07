#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiPanelBase.h"
#include "framework/ui/animation/UiAnimationComponent.h"

#include <memory>

namespace UI::Panels {

/// "BonusLevelUI": the bonus level's notice. When shown it plays the popup sound, pops its card in,
/// holds it, shrinks it away and hides itself.
class BonusLevelPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    static void BuildScene();
    [[nodiscard]] Orvelle::Core::Ui::UiAnimationComponent* Animation() const { return _animation.Get(); }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;

private:
    Engine::Ref<Orvelle::Core::Ui::UiAnimationComponent> _animation;
};

/// "BossLevelUI": the boss level's notice with the boss's icon, shown and hidden as the bonus one.
class BossLevelUIPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    static void BuildScene();
    [[nodiscard]] Engine::Image* Icon() const { return _icon.Get(); }
    [[nodiscard]] Orvelle::Core::Ui::UiAnimationComponent* Animation() const { return _animation.Get(); }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Orvelle::Core::Ui::UiAnimationComponent> _animation;
};

} // namespace UI::Panels
