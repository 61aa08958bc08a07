#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/panels/BootstrapUIData.h"

#include <memory>

namespace Engine {
class Scene;
}

namespace UI::Panels {

struct BootstrapUIConfig;

/// The loading screen "BootstrapUI": a bar that fills with the start-up progress.
class BootstrapPanel : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// The fill's width: MinSize + value × (the reference's width − MinSize), not clamped.
    void UpdateProgressFill(float value);
    /// Opens the publisher's support page.
    void SupportClick();

    // Authoring.
    void SetProgress(Engine::Image* progress) { _progress = progress; }
    void SetReferenceImage(Engine::Image* referenceImage) { _referenceImage = referenceImage; }
    void SetMinSize(float minSize) { _minSize = minSize; }
    void SetSupportButton(Engine::Button* supportButton);

    [[nodiscard]] Engine::Image* ProgressImage() const { return _progress.Get(); }
    [[nodiscard]] Engine::Image* ReferenceImage() const { return _referenceImage.Get(); }

    /// Builds the loading screen's scene.
    static void BuildScene(Engine::Scene& scene, const BootstrapUIConfig& look);

protected:
    /// Hides the support button, follows the record's progress (another record counts as none) and
    /// shows the empty bar.
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;

private:
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Image> _referenceImage;
    float _minSize = 75.0f;
    Engine::Ref<Engine::Button> _supportButton;
    std::shared_ptr<BootstrapUIData> bootstrapUIData;
    Engine::Subscription _progressChanged;
    Engine::Subscription _supportClicked;
};

} // namespace UI::Panels
