/*
 * Runs the common life of a UI panel: Init gives its canvas a camera, Show and Hide switch the
 * _dummy object and pass the matching animation event to UiAnimEventHandler, and the raycast pair
 * turns input on and off. The panel's own object stays active throughout. Show activates _dummy
 * before its animation, while Hide deactivates it only in the completion callback, so the content
 * is still there while the hide runs.
 */
#include "core/ui/UiPanelBase.h"

#include "core/ui/animation/UiAnimEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Orvelle::Core::Ui {

namespace {

constexpr const char* MainCameraTag = "MainCamera";

// Searches depth first and skips an inactive object with its whole subtree. On a tagged object it
// takes the first enabled component other than the Transform, whatever its type, so component
// order decides. A tagged object without one still has its children searched.
Engine::Component* CameraOn(Engine::GameObject* object) {
    if (!object->ActiveInHierarchy()) {
        return nullptr;
    }
    if (object->Tag() == MainCameraTag) {
        for (const auto& component : object->Components()) {
            if (component->Enabled() && component.get() != object->GetTransform()) {
                return component.get();
            }
        }
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        if (Engine::Component* camera = CameraOn(object->Child(i))) {
            return camera;
        }
    }
    return nullptr;
}

// The camera component of the first active object tagged "MainCamera" (loaded scenes first, then
// the persistent one), or nullptr.
Engine::Component* FindMainCamera() {
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (Engine::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects()) {
            if (Engine::Component* camera = CameraOn(root)) {
                return camera;
            }
        }
    }
    for (Engine::GameObject* root : scenes.PersistentScene().GetRootGameObjects()) {
        if (Engine::Component* camera = CameraOn(root)) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace

void UiPanelBase::Init() {
    Init(std::shared_ptr<UIData>{});
}

void UiPanelBase::Init(std::shared_ptr<UIData> /*data*/) {
    auto* canvas = GetComponent<Engine::Canvas>();
    // Without a canvas the whole setup is skipped, so _canvasGroup is not assigned either.
    if (canvas == nullptr) {
        return;
    }
    canvas->SetWorldCamera(FindMainCamera());
    if (_dummy) {
        _canvasGroup = _dummy->GetComponent<Engine::CanvasGroup>();
    }
}

void UiPanelBase::ApplyOverlay(const std::optional<std::string>& /*panelName*/) {}

void UiPanelBase::Show() {
    if (_dummy) {
        _dummy->SetActive(true);
    }
    UiAnimEventHandler::Invoke(&_animationEvents, AnimType::Show);
}

void UiPanelBase::Hide(std::function<void(UiPanelBase*)> onCompleted) {
    Engine::Ref<UiPanelBase> self(this);
    UiAnimEventHandler::Invoke(&_animationEvents, AnimType::Hide,
                               [self, onCompleted = std::move(onCompleted)] {
                                   // The hide may end after the panel's scene went away.
                                   UiPanelBase* panel = self.Get();
                                   if (panel == nullptr) {
                                       return;
                                   }
                                   if (panel->_dummy) {
                                       panel->_dummy->SetActive(false);
                                   }
                                   // Runs after the deactivation, so the callback finds the
                                   // content already hidden. It is not called at all when the
                                   // panel was destroyed meanwhile.
                                   if (onCompleted) {
                                       onCompleted(panel);
                                   }
                               });
}

std::string UiPanelBase::Scene() const {
    Engine::Scene* scene = GetGameObject()->GetScene();
    // An object that belongs to no scene gives an empty name.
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
