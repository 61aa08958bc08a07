/*
 * Checks how pointer input finds its target and which handler calls follow. Hit tests ask directly
 * for the topmost object at a point, while event tests enqueue input, tick, and compare one shared
 * log of "<object>.<Event>" strings. Because the helper components all append to that log, a
 * comparison checks the order of calls across objects as well as their presence. The fixture
 * empties the log and makes a fresh canvas before each test.
 */
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTesting.h"
#include "support/UiTestHelpers.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Global so that handlers on different objects write into a single sequence; it outlives each
// fixture, hence the clear in SetUp.
std::vector<std::string> g_events;

/// Records every pointer event it receives as "<object>.<Event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Optional extra action for a press, used to destroy the object or to note the frame phase
    // from within the handler.
    std::function<void()> onDown;

    void OnPointerDown(PointerEventData&) override {
        // Logging comes before onDown because that callback may destroy this component and its
        // object; after the call no member is touched.
        Log("Down");
        if (onDown) {
            onDown();
        }
    }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    void OnPointerClick(PointerEventData&) override { Log("Click"); }
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }

private:
    void Log(const std::string& what) { g_events.push_back(GetGameObject()->Name() + "." + what); }
};

// Kept apart from Recorder so that a test can put drag handling on one object and press handling
// on another, or both on the same one. The deltas are stored as well, since the log shows only
// that a drag step happened, not how far it went.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<Vector2> deltas;

    void OnBeginDrag(PointerEventData&) override {
        g_events.push_back(GetGameObject()->Name() + ".BeginDrag");
    }
    void OnDrag(PointerEventData& e) override {
        g_events.push_back(GetGameObject()->Name() + ".Drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { g_events.push_back(GetGameObject()->Name() + ".EndDrag"); }
};

// Leaves no trace in g_events; its failure is looked for in the runtime's log instead.
class Thrower : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

class PointerEventsTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_events.clear();
        canvas = MakeCanvas();
    }

    // Gives "-" where nothing is hit, so that a miss can be compared like any object name.
    static std::string Hit(Vector2 p) {
        GameObject* hit = UiTesting::HitAt(p);
        return hit != nullptr ? hit->Name() : "-";
    }
    // Gives the event a frame of its own. Tests that need several events within one frame call
    // Input::Enqueue themselves and tick once.
    void Send(InputEvent e) {
        Input::Enqueue(e);
        Tick();
    }
    // Adds a new Recorder on each call, even if the object has one already; two calls mean each
    // event is logged twice.
    static Recorder* Record(Component* c) { return c->GetGameObject()->AddComponent<Recorder>(); }

    Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, TopmostHitFollowsSortingOrderThenDrawOrder) {
    Canvas* high = MakeCanvas("High", 1);
    high->GetTransform()->SetAsFirstSibling(); // earlier in the hierarchy, yet above
    MakeImage("C", T(high), 150, 150, 100, 100);
    MakeImage("A", T(canvas), 0, 0, 200, 200);
    MakeImage("B", T(canvas), 100, 100, 100, 100);
    // This point lies in all three images, so only the canvas sorting order puts C first. At (120,
    // 120) just A and B overlap, on the same canvas, and B wins as the later sibling.
    EXPECT_EQ(Hit({175, 175}), "C");
    EXPECT_EQ(Hit({120, 120}), "B");
    EXPECT_EQ(Hit({50, 50}), "A");
    EXPECT_EQ(Hit({500, 500}), "-");
    // The edge belongs to the rectangle.
    EXPECT_EQ(Hit({200, 50}), "A");
}

TEST_F(PointerEventsTest, WhatCannotTakeAPressLetsItThroughAndWhatCanBlocks) {
    struct Case {
        const char* name;
        std::function<void(Image* top, Canvas* topCanvas)> change;
        const char* hit;
    };
    // Each case changes one thing about the upper image or its canvas. "Bottom" means the press
    // falls through, "Top" that it is still blocked. Being invisible or non-interactable does not
    // let a press through: zero alpha, on the image or on its group, and a non-interactable group
    // all keep blocking.
    const Case cases[] = {
        {"nothing changed", [](Image*, Canvas*) {}, "Top"},
        {"not a raycast target", [](Image* t, Canvas*) { t->SetRaycastTarget(false); }, "Bottom"},
        {"graphic disabled", [](Image* t, Canvas*) { t->SetEnabled(false); }, "Bottom"},
        {"object inactive", [](Image* t, Canvas*) { t->GetGameObject()->SetActive(false); }, "Bottom"},
        {"group does not block",
         [](Image*, Canvas* c) { c->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "Bottom"},
        {"raycaster disabled",
         [](Image*, Canvas* c) { c->GetGameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "Bottom"},
        {"raycaster removed",
         [](Image*, Canvas* c) {
             Object::DestroyImmediate(c->GetGameObject()->GetComponent<GraphicRaycaster>());
         },
         "Bottom"},
        {"canvas disabled", [](Image*, Canvas* c) { c->SetEnabled(false); }, "Bottom"},
        {"transparent colour", [](Image* t, Canvas*) { t->SetAlpha(0.0f); }, "Top"},
        {"invisible group",
         [](Image*, Canvas* c) { c->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, "Top"},
        {"non-interactable group",
         [](Image*, Canvas* c) { c->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
         "Top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Orders 0 and 5 put Top above Bottom when nothing is changed. Both canvases are built
        // anew for each case, so one change cannot carry over into the next.
        Canvas* bottomCanvas = MakeCanvas("BottomCanvas", 0);
        MakeImage("Bottom", T(bottomCanvas), 0, 0, 300, 300);
        Canvas* topCanvas = MakeCanvas("TopCanvas", 5);
        Image* top = MakeImage("Top", T(topCanvas), 0, 0, 300, 300);
        c.change(top, topCanvas);
        EXPECT_EQ(Hit({100, 100}), c.hit);
        // Destroyed at once rather than at the end of the test, or an earlier case's images would
        // still lie under the next case's test point.
        Object::DestroyImmediate(bottomCanvas->GetGameObject());
        Object::DestroyImmediate(topCanvas->GetGameObject());
    }
}

TEST_F(PointerEventsTest, LiftedNestedCanvasNeedsItsOwnRaycaster) {
    Image* button = MakeImage("Button", T(canvas), 100, 100, 100, 100);
    Canvas* dimCanvas = MakeCanvas("Dim", 10);
    MakeImage("Dimmer", T(dimCanvas), 0, 0, 1080, 1920);
    EXPECT_EQ(Hit({150, 150}), "Dimmer");

    // The nested canvas starts with no raycaster of its own. Order 20 lifts the button above the
    // dimmer's 10, but the raycaster on the outer canvas does not answer for it.
    auto* lift = button->GetGameObject()->AddComponent<Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(20);
    EXPECT_EQ(Hit({150, 150}), "Dimmer"); // drawn above the dimmer, but takes no presses yet
    button->GetGameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Hit({150, 150}), "Button");
    // Only the lifted button's own rectangle, 100 to 200 on both axes, gets through; elsewhere the
    // dimmer still takes the press.
    EXPECT_EQ(Hit({50, 50}), "Dimmer");
}

TEST_F(PointerEventsTest, MasksCutWhereChildrenCanBeHit) {
    Image* viewport = MakeImage("Viewport", T(canvas), 100, 100, 200, 200);
    // With the viewport itself out of the running, a hit inside the mask can only come from
    // Content.
    viewport->SetRaycastTarget(false);
    viewport->GetGameObject()->AddComponent<RectMask>();
    MakeImage("Content", T(viewport), -50, 0, 400, 100); // spills out on both sides
    EXPECT_EQ(Hit({150, 150}), "Content");
    // Content spans x from 50 to 450 while the mask spans 100 to 300, so 60 and 330 are both
    // inside the image but cut away by the mask.
    EXPECT_EQ(Hit({60, 150}), "-");
    EXPECT_EQ(Hit({330, 150}), "-");
}

TEST_F(PointerEventsTest, RotatedGraphicsAreHitOnlyInsideTheirShape) {
    Image* diamond = MakeImage("Diamond", T(canvas), 400, 400, 100, 100);
    diamond->GetRectTransform()->SetPivot({0.5f, 0.5f});
    diamond->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Hit({400, 400}), "Diamond");
    // Half the diagonal of a 100-pixel square is about 70.7, so a point 65 above the centre is
    // inside the diamond although the unrotated square ends at 50. At (440, 440) the offsets add
    // up to 80, more than 70.7, and the point is outside.
    EXPECT_EQ(Hit({400, 465}), "Diamond");
    EXPECT_EQ(Hit({440, 440}), "-"); // inside the unrotated square, outside the diamond
}

TEST_F(PointerEventsTest, ClickNeedsDownAndUpOnTheSameHandler) {
    Image* a = MakeImage("A", T(canvas), 0, 0, 100, 100);
    Image* b = MakeImage("B", T(canvas), 200, 0, 100, 100);
    Record(a);
    Record(b);
    MakeImage("AChild", T(a), 10, 10, 20, 20); // no handler: its ancestor gets the events

    // Down and up share one frame here and must still give the full sequence, click included.
    Input::Enqueue(PointerDown{{15, 15}});
    Input::Enqueue(PointerUp{{20, 20}});
    Tick();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));

    g_events.clear();
    Send(PointerDown{{50, 50}});
    Send(PointerMove{{250, 50}});
    Send(PointerUp{{250, 50}});
    // The release goes to A, which took the press, although the pointer is over B by then. B sees
    // only the pointer entering and leaving, and neither object gets a click.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(PointerEventsTest, EventsGoToEveryEnabledHandlerOnTheNearestObject) {
    Image* outer = MakeImage("Outer", T(canvas), 0, 0, 200, 200);
    Record(outer);
    Image* inner = MakeImage("Inner", T(outer), 0, 0, 100, 100);
    Record(inner);
    Record(inner);
    Send(PointerDown{{50, 50}});
    // Both recorders on Inner hear the press, and Outer hears nothing: the search upwards stops at
    // the first object with an enabled handler.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Inner.Down"), 2);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Outer.Down"), 0);
    Send(PointerUp{{50, 50}});

    // With the inner handlers switched off, the search goes on upwards.
    for (Recorder* r : inner->GetGameObject()->GetComponents<Recorder>()) {
        r->SetEnabled(false);
    }
    // Drops the events of the first press so that only the second one is compared.
    g_events.clear();
    Send(PointerDown{{50, 50}});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Outer.Enter", "Outer.Down"}));
}

TEST_F(PointerEventsTest, DraggingPastTheThresholdTurnsThePressIntoADrag) {
    Image* area = MakeImage("Area", T(canvas), 0, 0, 500, 500);
    auto* dragger = area->GetGameObject()->AddComponent<Dragger>();
    Record(area);
    Send(PointerDown{{100, 100}});
    Send(PointerMove{{105, 100}}); // under the 10-pixel threshold
    EXPECT_TRUE(dragger->deltas.empty());
    // The pointer is now 20 pixels from the press, so the drag begins. The first delta is 15,
    // counted from the last move at 105 and not from the press at 100.
    Send(PointerMove{{120, 100}});
    Send(PointerUp{{120, 100}});
    // The press and the drag are the same object, so releasing over it still clicks.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Area.Enter", "Area.Down", "Area.BeginDrag", "Area.Drag",
                                                  "Area.Up", "Area.Click", "Area.EndDrag", "Area.Exit"}));
    EXPECT_EQ(dragger->deltas, (std::vector<Vector2>{{15, 0}}));
}

TEST_F(PointerEventsTest, DragOfAnAncestorCancelsTheClickOfWhatWasPressed) {
    Image* scroll = MakeImage("Scroll", T(canvas), 0, 0, 500, 500);
    scroll->GetGameObject()->AddComponent<Dragger>();
    Image* item = MakeImage("Item", T(scroll), 0, 0, 100, 100);
    Record(item);
    Send(PointerDown{{50, 50}});
    // Thirty pixels pass the threshold, and Item has no drag handler, so the drag goes to Scroll.
    // Item is sent its Up at that moment, between BeginDrag and the first Drag. The pointer never
    // leaves Item, so without this cancelling the release would count as a click.
    Send(PointerMove{{50, 80}});
    Send(PointerMove{{50, 70}});
    Send(PointerUp{{50, 70}});
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Item.Enter", "Item.Down", "Scroll.BeginDrag", "Item.Up",
                                        "Scroll.Drag", "Scroll.Drag", "Scroll.EndDrag", "Item.Exit"}));
}

TEST_F(PointerEventsTest, MovesInOneFrameArriveAsOne) {
    Image* area = MakeImage("Area", T(canvas), 0, 0, 500, 500);
    auto* dragger = area->GetGameObject()->AddComponent<Dragger>();
    Send(PointerDown{{100, 100}});
    Input::Enqueue(PointerMove{{120, 100}});
    Input::Enqueue(PointerMove{{140, 110}});
    Input::Enqueue(PointerMove{{160, 130}});
    Tick();
    // One entry holding the whole way from (100, 100) to (160, 130), not three partial steps.
    EXPECT_EQ(dragger->deltas, (std::vector<Vector2>{{60, 30}}));
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
    Image* a = MakeImage("A", T(canvas), 0, 0, 100, 100);
    // Added before the Recorder, so that the exception comes from an earlier handler on the same
    // object and must not stop the later one.
    a->GetGameObject()->AddComponent<Thrower>();
    Record(a);
    Send(PointerDown{{50, 50}});
    EXPECT_TRUE(log.Contains("handler failed", LogType::Error));
    EXPECT_EQ(g_events, (std::vector<std::string>{"A.Enter", "A.Down"}));
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    Image* a = MakeImage("A", T(canvas), 0, 0, 100, 100);
    Recorder* recorder = Record(a);
    recorder->onDown = [a] { Object::DestroyImmediate(a->GetGameObject()); };
    // The up is already queued when the down handler destroys the object, so the dispatcher meets
    // it with its target gone: no Up, Click or Exit follows, and the press must not remain open.
    Input::Enqueue(PointerDown{{50, 50}});
    Input::Enqueue(PointerUp{{50, 50}});
    Tick();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A.Enter", "A.Down"}));
    EXPECT_FALSE(PointerDispatcher::IsPressed());
}

TEST_F(PointerEventsTest, ADownWithoutAnUpEndsTheFirstPressWithoutAClick) {
    Image* a = MakeImage("A", T(canvas), 0, 0, 100, 100);
    Record(a);
    Send(PointerDown{{50, 50}});
    // The second down first closes the open press with an Up and no Click, then starts a new one;
    // only the last release clicks.
    Send(PointerDown{{60, 60}});
    Send(PointerUp{{60, 60}});
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Down", "A.Up", "A.Click", "A.Exit"}));
}

TEST_F(PointerEventsTest, PointerEventsArriveInTheInputPhase) {
    Image* a = MakeImage("A", T(canvas), 0, 0, 100, 100);
    // Starts as a phase other than Input, so the test fails if the observer has not reported Input
    // by the time the handler runs.
    FramePhase phase = FramePhase::EndOfFrame;
    runtime->SetPhaseObserver([&](FramePhase p) { phase = p; });
    Record(a)->onDown = [&] { g_events.push_back(phase == FramePhase::Input ? "input" : "late"); };
    Send(PointerDown{{50, 50}});
    // Recorder logs "A.Down" before it calls onDown, so the phase note is the last entry.
    EXPECT_EQ(g_events.back(), "input");
}

} // namespace
