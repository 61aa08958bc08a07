/*
 * Fits root screen canvases to the screen and lists the enabled ones in hierarchy order. OnEnable
 * and OnDisable maintain the registry that the listing and refreshing methods read. Refresh turns
 * the screen size and the CanvasScaler's factor into the RectTransform's size, and
 * ForceUpdateCanvases runs it on the registered canvases before the layout pass, so that layout
 * works from current sizes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldCanvasRenderer.h"

#include <algorithm>

namespace Engine {

namespace {
// Holds plain pointers without owning them, so a canvas has to leave through OnDisable before it
// is freed.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

/// Scene load order, then sibling indices from the root: the order objects appear in the hierarchy.
std::vector<int> HierarchyKey(const GameObject* object) {
    // Collected from the object upwards, then reversed: sibling 0 under root 2 in scene 1 gives
    // {1, 2, 0}. Vectors compare element by element and a prefix sorts first, so a parent comes
    // before its children.
    std::vector<int> key;
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        key.push_back(o->GetTransform()->GetSiblingIndex());
    }
    int sceneIndex = -1;
    if (SceneManager::Exists()) {
        SceneManager& scenes = SceneManager::Get();
        sceneIndex = scenes.SceneCount(); // the persistent scene draws after the loaded ones
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            if (scenes.GetSceneAt(i) == object->GetScene()) {
                sceneIndex = i;
                break;
            }
        }
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}
} // namespace

RectTransform* Canvas::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, and passes over objects without a RectTransform. A disabled canvas
    // above does not count, so a nested canvas acts as a root while those above it are off.
    for (const GameObject* o = GetGameObject()->Parent(); o != nullptr; o = o->Parent()) {
        RectTransform* rt = RectTransform::Of(o);
        if (rt != nullptr && rt->GetCanvas() != nullptr && rt->GetCanvas()->Enabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::RootCanvas() const {
    if (RectTransform* rt = GetRectTransform()) {
        if (Canvas* root = rt->RootCanvas()) {
            return root;
        }
    }
    // With no root to be found through the RectTransform, the canvas stands as its own root; the
    // cast is needed because this method is const.
    return const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const {
    Canvas* root = RootCanvas();
    // Nested canvases report the root's factor, and their own _scaleFactor is not read.
    return root == this ? _scaleFactor : root->ScaleFactor();
}

int Canvas::EffectiveSortingOrder() const {
    if (IsSortingRoot()) {
        return _sortingOrder;
    }
    // Takes the order of the nearest enabled canvas above, which may in turn ask the one above it,
    // until a sorting root answers.
    for (const GameObject* o = GetGameObject()->Parent(); o != nullptr; o = o->Parent()) {
        RectTransform* rt = RectTransform::Of(o);
        if (rt != nullptr && rt->GetCanvas() != nullptr && rt->GetCanvas()->Enabled()) {
            return rt->GetCanvas()->EffectiveSortingOrder();
        }
    }
    return _sortingOrder;
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == _renderMode) {
        return;
    }
    _renderMode = mode;
    // Refresh leaves world-space canvases alone, so without this reset the old screen factor would
    // stay in force.
    _scaleFactor = 1.0f;
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && mode == RenderMode::WorldSpace) {
        // Out of the screen's fit: a plain square on the parent's origin, to be sized and placed.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({100.0f, 100.0f});
        rt->SetAnchoredPosition(Vector2::Zero());
    }
    // Checked first so that switching modes back and forth does not add a second renderer.
    if (mode == RenderMode::WorldSpace && GetGameObject()->GetComponent<WorldCanvasRenderer>() == nullptr) {
        GetGameObject()->AddComponent<WorldCanvasRenderer>();
    }
    Refresh();
}

void Canvas::SetPixelsPerUnit(float pixels) {
    // Zero, negative, infinite and NaN values all become 1.
    _pixelsPerUnit = std::isfinite(pixels) && pixels > 0.0f ? pixels : 1.0f;
}

void Canvas::Refresh() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || !IsRootCanvas() || IsWorldSpace()) {
        return;
    }
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    CanvasScaler* scaler = GetGameObject()->GetComponent<CanvasScaler>();
    float factor = scaler != nullptr && scaler->Enabled() ? scaler->ComputeScaleFactor(width, height) : 1.0f;
    // Written as a negation so that NaN is caught too; the factor is a divisor below and must be
    // positive and finite.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        factor = 1.0f;
    }
    _scaleFactor = factor;
    // A 1920x1080 screen with a factor of 2 gives a size of 960x540 and a centre at 480x270.
    Vector2 size{std::max(width, 0.0f) / factor, std::max(height, 0.0f) / factor};
    Vector2 half = size * 0.5f;
    // Skips the recalculation when nothing has changed. _computed is part of the test so that a
    // rect never calculated before is not skipped just because its fields match.
    if (rt->_computed && rt->_anchorMin == Vector2::Zero() && rt->_anchorMax == Vector2::Zero() &&
        rt->_pivot == Vector2{0.5f, 0.5f} && rt->_sizeDelta == size && rt->_anchoredPosition == half) {
        return;
    }
    // The fields are set directly, so the whole change costs one Recalculate at the end.
    rt->_anchorMin = Vector2::Zero();
    rt->_anchorMax = Vector2::Zero();
    rt->_pivot = {0.5f, 0.5f};
    rt->_sizeDelta = size;
    rt->_anchoredPosition = half;
    rt->Recalculate();
}

void Canvas::Awake() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        Debug::LogError(
            "Canvas on '" + GetGameObject()->Name() +
            "' needs a RectTransform: create the object with GameObject::CreateWith<RectTransform>");
        return;
    }
    // The first canvas to wake on an object claims the slot and a later one leaves it alone;
    // OnDestroy clears it only for the canvas that holds it.
    if (rt->_canvas == nullptr) {
        rt->_canvas = this;
    }
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::OnDestroy() {
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && rt->_canvas == this) {
        rt->_canvas = nullptr;
    }
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    // Each key is built once, before sorting, since building one walks the parent chain. The
    // stable sort keeps canvases with equal keys, such as two on one object, in registry order.
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* canvas : Registry()) {
        if (canvas->IsActiveAndEnabled() && canvas->GetRectTransform() != nullptr) {
            keyed.emplace_back(HierarchyKey(canvas->GetGameObject()), canvas);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> result;
    result.reserve(keyed.size());
    for (auto& entry : keyed) {
        result.push_back(entry.second);
    }
    return result;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots = ActiveCanvases();
    // remove_if preserves the order of what it keeps, so the roots stay in hierarchy order.
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](Canvas* c) { return !c->IsRootCanvas(); }),
                roots.end());
    return roots;
}

void Canvas::RefreshRootCanvases() {
    // Needs no filter or sorting, because Refresh itself returns early for nested and world-space
    // canvases.
    for (Canvas* canvas : Registry()) {
        canvas->Refresh();
    }
}

void Canvas::ForceUpdateCanvases() {
    RefreshRootCanvases();
    LayoutRebuilder::RunLayoutPass();
}

void Canvas::ResetRegistry() {
    // Only the list is emptied; the canvases are untouched, and one gets back in through its next
    // OnEnable.
    Registry().clear();
}

} // namespace Engine
