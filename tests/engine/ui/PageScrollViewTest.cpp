/*
 * Drives a horizontally paged scroll view from outside: pointer events go into the input queue,
 * the runtime is ticked, and the position, chosen page and on-screen layout are read back. The
 * fixture builds viewport, content and pages, hands the content to the view, then ticks once so
 * that the layout exists before a test begins. Position is measured in pages, so 100 pixels of
 * drag across a 400-pixel page is 0.25. Page changes and button clicks reach fixture members
 * through callbacks, and the tests compare those with what they expect.
 */
#include "engine/ui/PageScrollView.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "support/UiTestHelpers.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float PageWidth = 400.0f;

/// Three pages in a 400 x 600 viewport at (100, 100); a button on page 1.
class PageScrollViewTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        Image* viewport = MakeImage("Viewport", T(canvas), 100, 100, PageWidth, 600);
        viewport->GetGameObject()->AddComponent<RectMask>();
        content = MakeRect("Content", viewport->GetRectTransform(), 0, 0, 10, 10);
        for (int i = 0; i < 3; ++i) {
            // The 10 x 10 size does not last: the view makes each active page as large as the
            // viewport, 400 x 600.
            pages.push_back(MakeImage("Page" + std::to_string(i), content, 0, 0, 10, 10)->GetRectTransform());
        }
        // With page 1 in view this button covers (100, 100) to (200, 200) on screen, which is
        // where the click test presses.
        button = MakeImage("Button", pages[1], 0, 0, 100, 100)->GetGameObject()->AddComponent<Button>();
        button->OnClick.SubscribeForever([this] { ++clicks; });
        view = viewport->GetGameObject()->AddComponent<PageScrollView>();
        view->SetContent(content);
        view->PageChanged.SubscribeForever([this](int page) { changes.push_back(page); });
        Tick();
    }
    // One event per frame, so that successive moves arrive as separate drag steps instead of being
    // merged into one.
    void Send(InputEvent e) {
        Input::Enqueue(e);
        Tick();
    }
    /// A drag across by `dx` pixels, held still before the release.
    void Drag(float dx) {
        Send(PointerDown{{300, 400}});
        Send(PointerMove{{300 + dx * 0.5f, 400}});
        Send(PointerMove{{300 + dx, 400}});
        Send(PointerUp{{300 + dx, 400}});
    }
    /// Lets a slide finish.
    void Settle() { runtime->RunSeconds(view->SnapSeconds() + 0.05); }
    float PageLeftOnScreen(int page) const { return pages[static_cast<size_t>(page)]->GetScreenRect().x; }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> pages;
    Button* button = nullptr;
    PageScrollView* view = nullptr;
    std::vector<int> changes;
    int clicks = 0;
};

TEST_F(PageScrollViewTest, PagesAreLaidOutSideBySideAsLargeAsTheViewport) {
    EXPECT_EQ(view->PageCount(), 3);
    EXPECT_EQ(view->CurrentPage(), 0);
    for (int i = 0; i < 3; ++i) {
        Rect r = pages[static_cast<size_t>(i)]->GetScreenRect();
        EXPECT_FLOAT_EQ(r.x, 100 + PageWidth * static_cast<float>(i));
        EXPECT_FLOAT_EQ(r.width, PageWidth);
        EXPECT_FLOAT_EQ(r.height, 600);
    }
    pages[2]->GetGameObject()->SetActive(false); // a hidden page is no page
    Tick();
    EXPECT_EQ(view->PageCount(), 2);
}

TEST_F(PageScrollViewTest, ReleaseSlidesToTheNearestPage) {
    struct Case {
        float dragPixels;
        int page;
    };
    // The cases run as a chain, each starting on the page the one before it ended on. From page 0,
    // -150 gives 0.375 and returns to 0; -250 gives 0.625 and goes on to 1; from 1, -1000 would
    // give 3.5 but is held at 2; from 2, +300 gives 1.25 and settles on 1.
    const Case cases[] = {
        {-150, 0},  // under half a page to the left: back to the first
        {-250, 1},  // over half: on to the next
        {-1000, 2}, // far past the end: the last page
        {300, 1},   // back by three quarters
        {5000, 0},  // far past the start: the first page
    };
    std::vector<int> expectedChanges;
    int page = 0;
    for (const Case& c : cases) {
        Drag(c.dragPixels);
        // A drag held at the first or last page already rests on its target at release, so there
        // may be no slide left to run.
        EXPECT_TRUE(view->IsSliding() || view->Position() == static_cast<float>(c.page)) << c.dragPixels;
        EXPECT_EQ(view->CurrentPage(), c.page) << "chosen on release";
        Settle();
        EXPECT_FALSE(view->IsSliding());
        EXPECT_EQ(view->Position(), static_cast<float>(c.page));
        EXPECT_FLOAT_EQ(PageLeftOnScreen(c.page), 100.0f) << c.dragPixels;
        if (c.page != page) {
            expectedChanges.push_back(c.page);
            page = c.page;
        }
    }
    EXPECT_EQ(changes, expectedChanges) << "one change per new page, none for a return to the same";
}

TEST_F(PageScrollViewTest, DraggingFollowsTheFingerWithinTheFirstAndLastPage) {
    Send(PointerDown{{300, 400}});
    Send(PointerMove{{250, 400}});
    Send(PointerMove{{200, 400}}); // 100 px left
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FLOAT_EQ(view->Position(), 0.25f);
    EXPECT_FLOAT_EQ(PageLeftOnScreen(0), 0.0f);
    Send(PointerMove{{900, 400}}); // past the start: held at page 0
    EXPECT_FLOAT_EQ(view->Position(), 0.0f);
    Send(PointerUp{{900, 400}});
    EXPECT_TRUE(changes.empty());
}

TEST_F(PageScrollViewTest, ScrollToPageJumpsOrSlidesAndClampsTheIndex) {
    view->ScrollToPage(2, false);
    EXPECT_EQ(view->Position(), 2.0f);
    EXPECT_FALSE(view->IsSliding());
    EXPECT_EQ(changes, (std::vector<int>{2}));

    view->ScrollToPage(1, true);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_EQ(changes, (std::vector<int>{2, 1})) << "raised as the page is chosen";
    Tick();
    // One frame into the slide the position must have left page 2 without having reached page 1,
    // which tells a slide from a jump.
    EXPECT_GT(view->Position(), 1.0f);
    EXPECT_LT(view->Position(), 2.0f);
    Settle();
    EXPECT_EQ(view->Position(), 1.0f);

    // Index 7 is clamped to the last page, 2, and -3 below to page 0; the clamped page is what
    // PageChanged reports.
    view->ScrollToPage(7, true);
    Settle();
    EXPECT_EQ(view->CurrentPage(), 2);
    view->ScrollToPage(-3, false);
    EXPECT_EQ(view->CurrentPage(), 0);
    view->ScrollToPage(0, true); // already there
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 2, 0}));
}

TEST_F(PageScrollViewTest, ADragStopsASlideWhereItIs) {
    view->ScrollToPage(2, true);
    Tick(2);
    Send(PointerDown{{300, 400}});
    Send(PointerMove{{300, 420}}); // a drag that has not moved across yet
    const float caught = view->Position();
    // The slide has to be caught midway: at either end, the later check that the position stays
    // put would prove nothing.
    ASSERT_GT(caught, 0.0f);
    ASSERT_LT(caught, 2.0f);
    // The pointer is still down for these 30 frames, so the slide must not resume under a held
    // drag.
    Tick(30);
    EXPECT_FALSE(view->IsSliding());
    EXPECT_FLOAT_EQ(view->Position(), caught);
}

TEST_F(PageScrollViewTest, AButtonOnAPageStillClicksWhenNotDragged) {
    view->ScrollToPage(1, false);
    Send(PointerDown{{150, 150}});
    Send(PointerUp{{150, 150}});
    EXPECT_EQ(clicks, 1);
    // Pressing the button, then dragging the pages, is no click.
    Send(PointerDown{{150, 150}});
    Send(PointerMove{{50, 150}});
    // The pointer travels 250 pixels left in all, so the position goes from 1 to 1.625 and the
    // release picks page 2.
    Send(PointerMove{{-100, 150}});
    Send(PointerUp{{-100, 150}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->CurrentPage(), 2);
}

TEST_F(PageScrollViewTest, WithoutPagesNothingMovesAndNothingIsRaised) {
    for (RectTransform* page : pages) {
        page->GetGameObject()->SetActive(false);
    }
    Tick();
    // With no pages there is no valid index to clamp to, and CurrentPage must stay 0 rather than
    // become -1.
    view->ScrollToPage(3, true);
    Drag(-300);
    Settle();
    EXPECT_EQ(view->PageCount(), 0);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_EQ(view->Position(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

} // namespace
