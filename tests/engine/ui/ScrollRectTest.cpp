/*
 * Builds a small masked list, sends pointer events through the input queue and checks where the
 * content ends up. Build puts 800-high content with a button in it behind a 300-high viewport, and
 * must run before any drag because it fills the members that the tests read. Drag goes through
 * Send, which runs a tick per event, so the list sees the gesture spread over several frames.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "support/UiTestHelpers.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A list that cannot be dragged, as a locked list overrides the drags.
class LockedScroll : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
};

class ScrollRectTest : public Orvelle::Testing::UiTest {
protected:
    template <class TScroll = ScrollRect>
    TScroll* Build() {
        canvas = MakeCanvas();
        Image* viewport = MakeImage("Viewport", T(canvas), 100, 100, 200, 300);
        viewport->GetGameObject()->AddComponent<RectMask>();
        content = MakeRect("Content", viewport->GetRectTransform(), 0, -500, 200, 800); // top aligned
        // On screen the item spans y 300 to 400: 100 for the viewport, -500 for the content and
        // 700 inside it. A press at y 350 therefore lands on it.
        button = MakeImage("Item", content, 0, 700, 200, 100)->GetGameObject()->AddComponent<Button>();
        button->OnClick.SubscribeForever([this] { ++clicks; });
        auto* scroll = viewport->GetGameObject()->AddComponent<TScroll>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        return scroll;
    }
    void Send(InputEvent e) {
        Input::Enqueue(e);
        Tick();
    }
    void Drag(Vector2 from, Vector2 to) {
        Send(PointerDown{from});
        Send(PointerMove{Vector2::Lerp(from, to, 0.5f)});
        Send(PointerMove{to});
        Send(PointerUp{to});
    }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsRange) {
    ScrollRect* scroll = Build();
    std::vector<Vector2> changes;
    scroll->OnValueChanged.SubscribeForever([&](Vector2 p) { changes.push_back(p); });
    EXPECT_EQ(scroll->NormalizedPosition().y, 1.0f); // the top is shown

    Drag({150, 150}, {150, 350}); // drag up by 200: the content moves up
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, -300}));
    // Content of 800 in a viewport of 300 has 500 to travel. Position -500 reads as 1 and 0 reads
    // as 0, so -300 is 300 / 500 = 0.6.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.6f, 1e-5f);
    EXPECT_EQ(clicks, 0); // pressing the item then dragging the list is no click
    EXPECT_FALSE(changes.empty());

    // The pointer moves by 850 but only 300 of travel is left, so the content stops at 0.
    Drag({150, 150}, {150, 1000}); // far past the end: stops with the bottom shown
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(scroll->NormalizedPosition().y, 0.0f);
    Drag({150, 150}, {120, 150}); // horizontal is off
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
}

TEST_F(ScrollRectTest, CodePlacesTheContentByNormalizedPosition) {
    ScrollRect* scroll = Build();
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, -250}));
    // A value above 1 is held at 1, which is the top.
    scroll->SetNormalizedPosition({0, 7.0f});
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, -500}));
    content->SetSizeDelta({200, 100}); // fits now: nowhere to scroll
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2::Zero());
}

TEST_F(ScrollRectTest, LockedListIgnoresDragsButItsItemsStillClick) {
    Build<LockedScroll>();
    // This drag starts on the item and ends off it, so it adds no click. The single click counted
    // below comes from the press and release that follow.
    Drag({150, 350}, {150, 150});
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, -500}));
    Send(PointerDown{{150, 350}});
    Send(PointerUp{{150, 350}});
    EXPECT_EQ(clicks, 1);
}

} // namespace
