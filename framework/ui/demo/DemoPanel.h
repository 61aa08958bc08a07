#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"

#include <memory>

namespace Engine {
class SceneManager;
}

namespace Orvelle::Core::Ui {

/// A small panel for trying the panel machinery out and for the window to draw: a canvas whose
/// dummy holds a window image and a title, shown by a tween player (the window grows and the dummy
/// fades in) and hidden by a clip player (the dummy fades out and the window shrinks).
class DemoPanel : public UiPanelBase {
public:
    /// The scene name the demo panel is registered under.
    static constexpr const char* SceneName = "DemoPanel";
    static constexpr const char* DefaultTitle = "Demo";

    void SetTitle(Engine::Text* title) { _title = title; }

protected:
    /// Shows the record's title (a DemoPanelData), or the default title without one.
    void OnInit(std::shared_ptr<UIData> data) override;

private:
    Engine::Ref<Engine::Text> _title;
};

/// Registers the demo panel's scene under "DemoPanel": a root with the canvas, the raycaster and
/// the panel; below it the dummy (inactive until shown) with the two animation players, the
/// "Window" image and its "Title" text.
void RegisterDemoPanelScene(Engine::SceneManager& scenes);

} // namespace Orvelle::Core::Ui
