/*
 * Prepares a panel and turns its show and hide into animation requests. Init sets up the canvas
 * before handing the record to OnInit. Show activates the dummy before its request goes out, while
 * Hide deactivates it only in the request's completion, so the panel stays visible during its
 * animation.
 */
#include "framework/ui/UiPanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/animation/UiAnimEventHandler.h"

namespace Orvelle::Core::Ui {

void UiPanelBase::Init() {
    Init(std::shared_ptr<UIData>{});
}

void UiPanelBase::Init(std::shared_ptr<UIData> data) {
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->SetWorldCamera(Engine::Camera::Main());
        // Reached only when this object has a canvas; without one _canvasGroup keeps the value it
        // was given.
        if (_dummy) {
            _canvasGroup = _dummy->GetComponent<Engine::CanvasGroup>();
        }
    }
    OnInit(std::move(data));
}

void UiPanelBase::ApplyOverlay(const std::optional<std::string>& /*panelName*/) {}

void UiPanelBase::Show() {
    if (_dummy) {
        _dummy->SetActive(true);
    }
    UiAnimEventHandler::Invoke(&_animationEvents, AnimType::Show);
}

void UiPanelBase::Hide(std::function<void(UiPanelBase*)> onCompleted) {
    // The completion may run many frames later, so it holds a Ref it can test instead of a raw
    // this.
    Engine::Ref<UiPanelBase> self(this);
    UiAnimEventHandler::Invoke(&_animationEvents, AnimType::Hide,
                               [self, onCompleted = std::move(onCompleted)] {
                                   // The hide may end after the panel's scene went away.
                                   UiPanelBase* panel = self.Get();
                                   if (panel == nullptr) {
                                       return;
                                   }
                                   // The dummy goes off before onCompleted, because that callback
                                   // may de-initialise the panel and unload its scene.
                                   if (panel->_dummy) {
                                       panel->_dummy->SetActive(false);
                                   }
                                   if (onCompleted) {
                                       onCompleted(panel);
                                   }
                               });
}

std::string UiPanelBase::Scene() const {
    Engine::Scene* scene = GetGameObject()->GetScene();
    return scene != nullptr ? scene->Name() : std::string();
}

void UiPanelBase::DisableRaycast() {
    if (_graphicRaycaster) {
        _graphicRaycaster->SetEnabled(false);
    }
}

void UiPanelBase::EnableRaycast() {
    if (_graphicRaycaster) {
        _graphicRaycaster->SetEnabled(true);
    }
}

} // namespace Orvelle::Core::Ui
