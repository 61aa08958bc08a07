#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/UIData.h"
#include "framework/ui/animation/AnimTypeEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Orvelle::Core::Ui {

class UiManager;

/// Base of every panel: the component on a root object of the panel's scene, found and driven by
/// the UiManager. Panels override OnInit(data) (the record's kind is theirs to check); Init does the
/// base's part first, then calls it. Show and Hide ask the panel's animation players, wired to
/// AnimationEvents(), for the Show and Hide animations.
class UiPanelBase : public Engine::Component {
public:
    /// Initialises with no data.
    void Init();
    /// Initialises with a record: points the canvas on this object (if any) at the main camera and
    /// takes the canvas group of the dummy, then runs the panel's OnInit.
    void Init(std::shared_ptr<UIData> data);
    /// Called just before the manager unloads the panel's scene.
    virtual void DeInit() {}
    /// Nothing calls it; for panels that reset themselves.
    virtual void Reset() {}
    /// Called whenever a panel is shown: on every shown panel with the new panel's name, then on the
    /// new panel with the previous current panel's name ("" when there is none now, nothing before
    /// the first show).
    virtual void ApplyOverlay(const std::optional<std::string>& panelName);
    /// Activates the dummy and asks for the Show animation.
    virtual void Show();
    /// Asks for the Hide animation; when it has ended, deactivates the dummy and calls
    /// `onCompleted(this)`. Without animation players this happens inside the call.
    virtual void Hide(std::function<void(UiPanelBase*)> onCompleted);
    virtual bool IsInAnimation() { return false; }

    /// Initialises with a record of a given kind.
    template <class T>
    requires std::is_base_of_v<UIData, T>
    void Init(std::shared_ptr<T> data) { Init(std::static_pointer_cast<UIData>(std::move(data))); }

    /// Sets the manager the panel hides itself through.
    void InitUiManager(UiManager* manager) { UIManager = manager; }
    /// The name of the scene that holds this panel ("" when it is in none).
    [[nodiscard]] std::string Scene() const;
    /// When true the panel stays loaded and initialised after its hide animation.
    [[nodiscard]] bool IsNotDeInitAsync() const { return _isNotDeInitAsync; }

    // Authoring (scene builders).
    void SetNotDeInitAsync(bool value) { _isNotDeInitAsync = value; }
    void SetDummy(Engine::GameObject* dummy) { _dummy = dummy; }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    void SetGraphicRaycaster(Engine::GraphicRaycaster* raycaster) { _graphicRaycaster = raycaster; }
    /// Where the panel's animation players listen.
    [[nodiscard]] AnimTypeEvent& AnimationEvents() { return _animationEvents; }

protected:
    /// The panel's own part of Init: read the record (empty when there is none).
    virtual void OnInit(std::shared_ptr<UIData> /*data*/) {}
    /// Switch the panel's input off and on.
    void DisableRaycast();
    void EnableRaycast();

    /// The panel's visual root (optional): shown by Show, hidden when the hide animation ends.
    Engine::Ref<Engine::GameObject> _dummy;
    /// Replaced by Init with the dummy's canvas group when there is a dummy.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    /// The manager that loaded the panel; set before Init runs. It outlives its panels.
    UiManager* UIManager = nullptr;

private:
    bool _isNotDeInitAsync = false;
    AnimTypeEvent _animationEvents;
};

} // namespace Orvelle::Core::Ui
