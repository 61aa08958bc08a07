/*
 * Drives the UI by object path or screen point, as a player's tap would. RunTapCommand reads text
 * and hands it to TapAt or Tap; Tap finds the object with FindByPath and taps its centre. Taps go
 * through the input queue, so their effect comes only once that queue is processed.
 */
#include "engine/ui/UiTesting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"

#include <charconv>

namespace Engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole text must be one finite number: "12px" leaves characters over and "inf" parses but is
// rejected. `out` may have been written even when this returns false.
bool ParseFloat(std::string_view s, float& out) {
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc{} && end == s.data() + s.size() && std::isfinite(out);
}
} // namespace

GameObject* UiTesting::FindByPath(std::string_view path) {
    path = Trim(path);
    if (path.empty() || !SceneManager::Exists()) {
        return nullptr;
    }
    // "Canvas/Menu/Play" splits into root "Canvas" and rest "Menu/Play"; without a slash the whole
    // path is the root name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

    SceneManager& scenes = SceneManager::Get();
    std::vector<Scene*> order;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        order.push_back(scenes.GetSceneAt(i));
    }
    order.push_back(&scenes.PersistentScene());

    // The first inactive match is kept while the search goes on for an active one, so a hidden
    // duplicate does not win and Tap can tell "inactive" from "not found".
    GameObject* inactiveMatch = nullptr;
    for (Scene* scene : order) {
        if (scene == nullptr || !(scene->IsLoaded() || scene->IsPersistent())) {
            continue;
        }
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() != rootName) {
                continue;
            }
            Transform* found = rest.empty() ? root->GetTransform() : root->GetTransform()->Find(rest);
            if (found == nullptr) {
                continue;
            }
            GameObject* object = found->GetGameObject();
            if (object->ActiveInHierarchy()) {
                return object;
            }
            if (inactiveMatch == nullptr) {
                inactiveMatch = object;
            }
        }
    }
    return inactiveMatch;
}

UiTesting::TapResult UiTesting::Tap(std::string_view path) {
    TapResult result;
    GameObject* object = FindByPath(path);
    std::string quoted(1, '\'');
    quoted.append(Trim(path));
    quoted.push_back('\'');
    if (object == nullptr) {
        result.error = "tap: no object at " + quoted + " in the loaded scenes";
        return result;
    }
    if (!object->ActiveInHierarchy()) {
        result.error = "tap: " + quoted + " is inactive";
        return result;
    }
    RectTransform* rect = RectTransform::Of(object);
    if (rect == nullptr) {
        result.error = "tap: " + quoted + " is not a UI object (it has no RectTransform)";
        return result;
    }
    result.point = rect->GetScreenRect().Center();
    // `ok` means that the tap was queued at the object's centre, not that the object received it;
    // another graphic may lie on top there.
    result.ok = true;
    TapAt(result.point);
    return result;
}

void UiTesting::TapAt(Vector2 screenPoint) {
    Input::Enqueue(PointerDown{screenPoint});
    Input::Enqueue(PointerUp{screenPoint});
}

std::string UiTesting::RunTapCommand(std::string_view arguments) {
    arguments = Trim(arguments);
    if (arguments.empty()) {
        return "tap: needs an object path or a screen point \"x y\"";
    }
    size_t space = arguments.find(' ');
    // "120 45.5" is tapped as a point. "Main Menu/Play" also has a space but does not parse as
    // numbers, so it falls through to the path lookup.
    if (space != std::string_view::npos) {
        float x = 0.0f;
        float y = 0.0f;
        if (ParseFloat(Trim(arguments.substr(0, space)), x) &&
            ParseFloat(Trim(arguments.substr(space + 1)), y)) {
            TapAt({x, y});
            return {};
        }
    }
    TapResult result = Tap(arguments);
    return result.ok ? std::string{} : result.error;
}

GameObject* UiTesting::HitAt(Vector2 screenPoint) {
    auto hit = PointerDispatcher::RaycastTop(screenPoint);
    return hit ? hit->gameObject : nullptr;
}

} // namespace Engine
