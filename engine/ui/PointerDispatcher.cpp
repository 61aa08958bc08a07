/*
 * Turns pointer events into handler calls, with one static State carrying the press, drag, hover
 * and selection from one event to the next. Down picks the press and drag objects, Move may
 * promote the press to a drag, and Up finishes both through EndPress before clearing the hover.
 * The event data is a snapshot of that state, so it is built again after the state changes.
 * Handlers can destroy or switch off objects, which is why references are looked up again between
 * calls.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {

namespace {

struct State {
    bool pressed = false;
    Vector2 position;
    Vector2 pressPosition;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> hovered;              // the hit object
    std::vector<Ref<GameObject>> entered; // objects that got enter and no exit yet, leaf first
    Ref<GameObject> selected;
    float dragThreshold = 10.0f;
    UiDrawList drawList;
};

State& S() {
    static State state;
    return state;
}

template <class I>
bool HasHandler(const GameObject* object) {
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

/// The object itself or its nearest ancestor with an enabled handler of kind I.
template <class I>
GameObject* HandlerOf(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (o->ActiveInHierarchy() && HasHandler<I>(o)) {
            return o;
        }
    }
    return nullptr;
}

/// Calls `call` on every enabled component of `object` implementing I; a throwing handler is logged
/// and the others still run. Returns whether any ran.
template <class I, class F>
bool Execute(GameObject* object, F&& call) {
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    // Targets are gathered before the first call, because a handler may add or remove components
    // and upset a walk over the live list. Each is checked again when its turn comes, since an
    // earlier handler may have destroyed or disabled it.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get()) != nullptr) {
            targets.emplace_back(component.get());
        }
    }
    bool ran = false;
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        ran = true;
        Guarded([&] { call(*dynamic_cast<I*>(component)); },
                [&] { return ShortTypeName(typeid(*component)) + " pointer handler"; });
    }
    return ran;
}

PointerEventData MakeData(const std::optional<UiRaycastHit>& hit) {
    State& s = S();
    PointerEventData data;
    data.position = s.position;
    data.pressPosition = s.pressPosition;
    data.hitObject = hit ? hit->gameObject : nullptr;
    data.hitGraphic = hit ? hit->graphic : nullptr;
    data.pressObject = s.press.Get();
    data.dragObject = s.drag.Get();
    data.dragging = s.dragging;
    data.eligibleForClick = s.eligibleForClick;
    return data;
}

std::optional<UiRaycastHit> Raycast(Vector2 point) {
    State& s = S();
    // Rebuilt for each event, so changes that handlers made to the canvases count for the next
    // one.
    s.drawList.Build();
    return s.drawList.RaycastTop(point);
}

// Compares the target and its ancestors with the objects already entered. Going from button A to
// button B in the same panel P, A gets an exit and B an enter, while P stays entered and hears
// nothing. A null target makes an empty chain, so everything still entered exits.
void UpdateHover(GameObject* target, PointerEventData& data) {
    State& s = S();
    std::vector<GameObject*> chain;
    for (GameObject* o = target; o != nullptr; o = o->Parent()) {
        chain.push_back(o);
    }
    // Exit first (leaf first), for everything no longer under the pointer.
    std::vector<Ref<GameObject>> stillEntered;
    std::vector<GameObject*> leaving;
    for (const Ref<GameObject>& ref : s.entered) {
        GameObject* o = ref.Get();
        if (o == nullptr) {
            continue;
        }
        if (std::find(chain.begin(), chain.end(), o) != chain.end()) {
            stillEntered.push_back(ref);
        } else {
            leaving.push_back(o);
        }
    }
    // The state is updated before the exit handlers run, so one that asks for HoveredObject gets
    // the new target.
    s.entered = stillEntered;
    s.hovered = target;
    for (GameObject* o : leaving) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Then enter, from the hit object upwards.
    std::vector<GameObject*> entering;
    for (GameObject* o : chain) {
        bool already =
            std::any_of(s.entered.begin(), s.entered.end(), [o](const Ref<GameObject>& r) { return r == o; });
        if (!already) {
            entering.push_back(o);
        }
    }
    std::vector<Ref<GameObject>> enteredNow;
    for (GameObject* o : entering) {
        enteredNow.emplace_back(o);
    }
    // Keep leaf-first order: newly entered objects are below those already entered.
    enteredNow.insert(enteredNow.end(), s.entered.begin(), s.entered.end());
    s.entered = std::move(enteredNow);
    for (GameObject* o : entering) {
        Ref<GameObject> alive(o);
        if (alive) {
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

// The order is up, click, end-drag, and only then is the state cleared, so IsPressed is still true
// inside these handlers.
void EndPress(PointerEventData& data, GameObject* releasedOver, bool allowClick) {
    State& s = S();
    GameObject* press = s.press.Get();
    if (press != nullptr) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    // The press is looked up again because the up handler may have destroyed it. The click handler
    // is searched for upwards from the object under the release, so letting go over a child
    // without a click handler of its own still clicks the pressed parent.
    if (allowClick && s.eligibleForClick && press != nullptr && s.press.Get() != nullptr &&
        HandlerOf<IPointerClickHandler>(releasedOver) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (s.dragging) {
        if (GameObject* drag = s.drag.Get()) {
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
    s.pressed = false;
    s.press.Reset();
    s.drag.Reset();
    s.dragging = false;
    s.eligibleForClick = false;
}

void Down(Vector2 position) {
    State& s = S();
    if (s.pressed) {
        // A second down without an up (a lost release): end the first press without a click.
        auto hit = Raycast(s.position);
        PointerEventData data = MakeData(hit);
        // No release target and no click, but the old press still gets its up and, if it was
        // dragging, its end-drag.
        EndPress(data, nullptr, false);
    }
    s.position = position;
    s.pressPosition = position;
    auto hit = Raycast(position);
    GameObject* target = hit ? hit->gameObject : nullptr;
    s.pressed = true;
    s.eligibleForClick = true;
    s.dragging = false;
    PointerEventData data = MakeData(hit);
    UpdateHover(target, data);

    // Pressing anything but the selected object's selectable clears the selection.
    GameObject* selectHandler = HandlerOf<ISelectHandler>(target);
    if (selectHandler != s.selected.Get()) {
        PointerDispatcher::SetSelectedObject(nullptr);
    }

    GameObject* press = HandlerOf<IPointerDownHandler>(target);
    // An object with only a click handler is still remembered as the press, though no down is sent
    // to it. Where a down handler is found, that same object must also handle the click for
    // EndPress to send one.
    s.press = press != nullptr ? press : HandlerOf<IPointerClickHandler>(target);
    s.drag = HandlerOf<IDragHandler>(target);
    // Rebuilt so that the down handlers see the press and drag objects chosen just above.
    data = MakeData(hit);
    if (press != nullptr) {
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void Move(Vector2 position) {
    State& s = S();
    Vector2 delta = position - s.position;
    s.position = position;
    auto hit = Raycast(position);
    PointerEventData data = MakeData(hit);
    data.delta = delta;
    UpdateHover(hit ? hit->gameObject : nullptr, data);
    if (!s.pressed) {
        return;
    }
    GameObject* drag = s.drag.Get();
    if (drag == nullptr) {
        return;
    }
    // Compares squared lengths: with a threshold of 10, an offset of (6, 8) gives 100 against 100
    // and starts the drag. A threshold of 0 starts it on the first move.
    if (!s.dragging && (position - s.pressPosition).SqrMagnitude() >= s.dragThreshold * s.dragThreshold) {
        s.dragging = true;
        data = MakeData(hit);
        data.delta = delta;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        GameObject* press = s.press.Get();
        if (press != nullptr && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Cleared so that EndPress doesn't send this object a second up.
            s.press.Reset();
        }
        // One object handling both press and drag stays eligible, so it can still be clicked after
        // a drag that ends over it.
        s.eligibleForClick = press == drag && s.eligibleForClick;
    }
    // The move that starts a drag also delivers its first OnDrag, unless the begin handler
    // destroyed the object.
    if (s.dragging && s.drag.Get() != nullptr) {
        data = MakeData(hit);
        data.delta = delta;
        Execute<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void Up(Vector2 position) {
    State& s = S();
    Vector2 delta = position - s.position;
    s.position = position;
    auto hit = Raycast(position);
    GameObject* target = hit ? hit->gameObject : nullptr;
    PointerEventData data = MakeData(hit);
    data.delta = delta;
    // An up without a press sends no up or click and goes straight to the exits.
    if (s.pressed) {
        UpdateHover(target, data);
        data = MakeData(hit);
        data.delta = delta;
        EndPress(data, target, true);
    }
    // Lifted: nothing is under the pointer any more.
    data = MakeData(std::nullopt);
    UpdateHover(nullptr, data);
}

} // namespace

void PointerDispatcher::ProcessFrame() {
    const auto& events = Input::FrameEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        // Skipping loses no distance, since Move measures from the last delivered position: x
        // going 10, 14, 20 gives a single delta of 10. A down or up in between keeps the moves
        // apart.
        if (std::holds_alternative<PointerMove>(events[i]) && i + 1 < events.size() &&
            std::holds_alternative<PointerMove>(events[i + 1])) {
            continue; // only the last of consecutive moves matters
        }
        Process(events[i]);
    }
}

void PointerDispatcher::Process(const InputEvent& event) {
    if (const auto* down = std::get_if<PointerDown>(&event)) {
        Down(down->position);
    } else if (const auto* move = std::get_if<PointerMove>(&event)) {
        Move(move->position);
    } else if (const auto* up = std::get_if<PointerUp>(&event)) {
        Up(up->position);
    }
}

GameObject* PointerDispatcher::SelectedObject() {
    return S().selected.Get();
}

void PointerDispatcher::SetSelectedObject(GameObject* object) {
    State& s = S();
    GameObject* previous = s.selected.Get();
    if (previous == object) {
        return;
    }
    // Stored before the notifications. If OnDeselect selects something else, the comparison below
    // fails and the outdated object gets no OnSelect.
    s.selected = object;
    if (previous != nullptr) {
        Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    if (object != nullptr && s.selected.Get() == object) {
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

GameObject* PointerDispatcher::HoveredObject() {
    return S().hovered.Get();
}
bool PointerDispatcher::IsPressed() {
    return S().pressed;
}
float PointerDispatcher::DragThreshold() {
    return S().dragThreshold;
}
void PointerDispatcher::SetDragThreshold(float pixels) {
    // Negative values and NaN become 0.
    S().dragThreshold = std::max(0.0f, pixels);
}

std::optional<UiRaycastHit> PointerDispatcher::RaycastTop(Vector2 screenPoint) {
    UiDrawList list;
    list.Build();
    return list.RaycastTop(screenPoint);
}

// Drops the state without calling handlers: no exit, up or deselect is sent. The drag threshold
// also returns to 10.
void PointerDispatcher::Reset() {
    State& s = S();
    float threshold = 10.0f;
    s.pressed = false;
    s.position = s.pressPosition = {};
    s.press.Reset();
    s.drag.Reset();
    s.dragging = false;
    s.eligibleForClick = false;
    s.hovered.Reset();
    s.entered.clear();
    s.selected.Reset();
    s.dragThreshold = threshold;
}

} // namespace Engine
