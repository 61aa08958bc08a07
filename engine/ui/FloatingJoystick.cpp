/*
 * Runs an on-screen stick that either a finger or the shared key and script push can hold, with
 * the finger taking priority. Pointer events and ApplyAxis both go through Steer for the direction
 * and handle, Take for ownership and LetGo for release, so the events fire only when the held
 * state changes. ProcessAxis hands the push to the sticks in a registry that OnEnable and
 * OnDisable maintain. LetGo remembers a push that is still held, so that it does not retake the
 * stick at once.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::vector<FloatingJoystick*>& Registry() {
    static std::vector<FloatingJoystick*> sticks;
    return sticks;
}

/// Length at most 1, no NaN.
Vector2 ClampToUnit(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        return Vector2::Zero();
    }
    float length = v.Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) is left as it is.
    return length > 1.0f ? v / length : v;
}

// With anchors and pivot in the middle, an anchored position is the offset from the parent's
// centre, which Steer depends on for the handle. Raycasts are off so the pictures do not take
// presses meant for the touch area.
RectTransform* CentredChild(const std::string& name, Transform* parent, Vector2 size,
                            const std::string& sprite) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2::Zero());
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return rt;
}
} // namespace

FloatingJoystick* FloatingJoystick::Create(const std::string& name, Transform* parent, const Look& look) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* area = RectTransform::Of(go);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta(Vector2::Zero());
    area->SetAnchoredPosition(Vector2::Zero());
    go->AddComponent<Image>()->SetColor(Color::Clear());
    RectTransform* background = CentredChild("Background", area, look.backgroundSize, look.backgroundSprite);
    RectTransform* handle = CentredChild("Handle", background, look.handleSize, look.handleSprite);
    auto* stick = go->AddComponent<FloatingJoystick>();
    // The stick is not held yet, so this records the centre of the area as the rest position and
    // hides the background, with the handle inside it.
    stick->SetBackground(background);
    stick->SetHandle(handle);
    return stick;
}

void FloatingJoystick::SetBackground(RectTransform* background) {
    _background = background;
    _hasRestPosition = background != nullptr;
    // Taken now because ShowAt later moves the background to wherever the finger lands.
    _restPosition = background != nullptr ? background->AnchoredPosition() : Vector2::Zero();
    if (background != nullptr && !IsHeld()) {
        background->GetGameObject()->SetActive(false);
    }
}

float FloatingJoystick::Radius() const {
    if (_radius > 0.0f) {
        return _radius;
    }
    RectTransform* background = _background.Get();
    // A background 220 wide gives a radius of 110.
    return background != nullptr ? background->GetRect().width * 0.5f : 0.0f;
}

bool FloatingJoystick::LocalPoint(Vector2 screenPoint, Vector2& local) const {
    RectTransform* area = RectTransform::Of(GetGameObject());
    if (area == nullptr) {
        return false;
    }
    auto point = area->ScreenPointToLocalPoint(screenPoint);
    if (!point) {
        return false;
    }
    local = *point;
    return true;
}

void FloatingJoystick::ShowAt(Vector2 localCentre) {
    RectTransform* background = _background.Get();
    if (background == nullptr) {
        return;
    }
    RectTransform* area = RectTransform::Of(GetGameObject());
    // The point is local to the area, but an anchored position depends on the background's
    // anchors, so the conversion goes through world space.
    Vector3 world = area->TransformPoint({localCentre.x, localCentre.y, 0.0f});
    background->SetAnchoredPosition(background->AnchoredPositionForWorldPosition(world));
    background->GetGameObject()->SetActive(true);
}

void FloatingJoystick::Steer(Vector2 direction) {
    // The direction is stored even without a handle. At radius 110, (0.5, 0) puts the handle at
    // (55, 0).
    _direction = ClampToUnit(direction);
    if (RectTransform* handle = _handle.Get()) {
        handle->SetAnchoredPosition(_direction * Radius());
    }
}

void FloatingJoystick::Take(Holder holder) {
    const bool wasHeld = IsHeld();
    // Set before Pressed is raised so handlers already see the stick as held. A finger taking over
    // from a push changes the holder without raising Pressed again.
    _holder = holder;
    if (!wasHeld) {
        Pressed.Raise();
    }
}

void FloatingJoystick::LetGo() {
    const bool wasHeld = IsHeld();
    _holder = Holder::None;
    Steer(Vector2::Zero());
    if (RectTransform* background = _background.Get()) {
        background->GetGameObject()->SetActive(false);
        if (_hasRestPosition) {
            background->SetAnchoredPosition(_restPosition);
        }
    }
    // A push still held must change before it takes the stick again.
    Vector2 push = ClampToUnit(Input::JoystickDirection());
    // If (1, 0) is held at release, it is ignored for as long as it stays (1, 0); a zero push
    // leaves nothing to ignore.
    _ignoringPush = push != Vector2::Zero();
    _ignoredPush = push;
    // Raised last, so handlers find the stick hidden, centred and free.
    if (wasHeld) {
        Released.Raise();
    }
}

void FloatingJoystick::OnPointerDown(PointerEventData& eventData) {
    Vector2 local;
    if (!LocalPoint(eventData.position, local)) {
        return;
    }
    _centre = local;
    ShowAt(local);
    Steer(Vector2::Zero());
    Take(Holder::Finger);
}

void FloatingJoystick::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    // After LetGo the holder is None, so further drags of the same finger do nothing until a new
    // press.
    if (_holder != Holder::Finger || !LocalPoint(eventData.position, local)) {
        return;
    }
    const float radius = Radius();
    // At radius 110, a drag of 55 to the right gives (0.5, 0), and one of 220 gives 2, which Steer
    // cuts to 1.
    Steer(radius > 0.0f ? (local - _centre) / radius : Vector2::Zero());
}

void FloatingJoystick::OnPointerUp(PointerEventData& /*eventData*/) {
    if (IsHeld()) {
        LetGo();
    }
}

void FloatingJoystick::ApplyAxis(Vector2 push) {
    push = ClampToUnit(push);
    if (_ignoringPush) {
        // Exact comparison works because both values went through the same clamp.
        if (push == _ignoredPush) {
            return;
        }
        _ignoringPush = false;
    }
    // Tested after the ignored push, so a push that changes under a finger still stops being
    // ignored.
    if (_holder == Holder::Finger) {
        return;
    }
    if (push == Vector2::Zero()) {
        if (_holder == Holder::Push) {
            LetGo();
        }
        return;
    }
    // The background is placed only when a push first takes the stick; later pushes just steer.
    if (_holder == Holder::None) {
        if (RectTransform* background = _background.Get()) {
            if (_hasRestPosition) {
                background->SetAnchoredPosition(_restPosition);
            }
            background->GetGameObject()->SetActive(true);
        }
    }
    // Steering comes before Take so that Pressed handlers read the new direction.
    Steer(push);
    Take(Holder::Push);
}

void FloatingJoystick::ProcessAxis() {
    const Vector2 push = Input::JoystickDirection();
    // A stick's handler may disable another stick; go over a copy and skip the ones gone.
    std::vector<FloatingJoystick*> sticks = Registry();
    for (FloatingJoystick* stick : sticks) {
        auto& live = Registry();
        // Only the pointer is compared, so a stick that has left the registry is not dereferenced.
        // One enabled during the loop waits for the next call.
        if (std::find(live.begin(), live.end(), stick) != live.end()) {
            stick->ApplyAxis(push);
        }
    }
}

void FloatingJoystick::ResetRegistry() {
    Registry().clear();
}

void FloatingJoystick::OnEnable() {
    Registry().push_back(this);
    // A push held while the stick was off takes it now.
    _ignoringPush = false;
}

void FloatingJoystick::OnDisable() {
    auto& sticks = Registry();
    // Leaving the registry first means Released handlers run when this stick is no longer listed.
    sticks.erase(std::remove(sticks.begin(), sticks.end(), this), sticks.end());
    if (IsHeld()) {
        LetGo();
    }
}

} // namespace Engine
