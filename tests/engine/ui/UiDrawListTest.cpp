/*
 * Builds small trees of canvases and images and checks the draw list made from them: the order of
 * batches and items, what is left out, and the colour, clipping and screen geometry of each item.
 * The order tests compare the string from Order, which lists names batch by batch. The others
 * build a list themselves, after the tree is complete, and look items up by name with Find or by
 * index.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask.h"
#include "support/UiTestHelpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiDrawListTest : public Orvelle::Testing::UiTest {
protected:
    /// "Batch: item item | Batch: item" for the current draw list.
    std::string Order() {
        // A new list is built on each call, so changes made to the tree since the last call show
        // up.
        UiDrawList list;
        list.Build();
        std::string out;
        for (const auto& batch : list.Batches()) {
            if (!out.empty()) {
                out += " | ";
            }
            out += batch.canvas->GetGameObject()->Name() + ":";
            for (const auto& item : batch.items) {
                out += " " + item.graphic->GetGameObject()->Name();
            }
        }
        return out;
    }

    // Returns the first match in draw order, or null when the object is not in the list. The
    // pointer leads into the list itself, which must stay alive and not be rebuilt while the item
    // is in use.
    const UiDrawItem* Find(const UiDrawList& list, const std::string& name) {
        for (const auto& batch : list.Batches()) {
            for (const auto& item : batch.items) {
                if (item.graphic->GetGameObject()->Name() == name) {
                    return &item;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(UiDrawListTest, DrawsCanvasesBySortingOrderThenDepthFirst) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Canvas* tie = MakeCanvas("Tie", 5); // same order as Top, later in the hierarchy
    MakeImage("T1", T(top), 0, 0, 10, 10);
    Image* a = MakeImage("A", T(bottom), 0, 0, 10, 10);
    MakeImage("A1", T(a), 0, 0, 10, 10);
    MakeImage("B", T(bottom), 0, 0, 10, 10);
    MakeImage("Tie1", T(tie), 0, 0, 10, 10);

    // A nested canvas that overrides sorting draws at its own order, out of its parent's batch; one
    // that does not override draws in place.
    Image* lifted = MakeImage("Lifted", T(bottom), 0, 0, 10, 10);
    lifted->GetGameObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
    lifted->GetGameObject()->GetComponent<Canvas>()->SetSortingOrder(2);
    MakeImage("LiftedChild", T(lifted), 0, 0, 10, 10);
    Image* inPlace = MakeImage("InPlace", T(bottom), 0, 0, 10, 10);
    inPlace->GetGameObject()->AddComponent<Canvas>()->SetSortingOrder(99);

    // The batches have orders 0, 2, 5 and 5, and the hierarchy settles the tie. Lifted takes its
    // child along into its own batch, while the 99 on InPlace has no effect without the override.
    // A parent comes before its children, and they come before its next sibling.
    EXPECT_EQ(Order(), "Bottom: A A1 B InPlace | Lifted: Lifted LiftedChild | Top: T1 | Tie: Tie1");

    // Moving A to the end takes A1 with it and leaves the other batches as they were.
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(Order(), "Bottom: B InPlace A A1 | Lifted: Lifted LiftedChild | Top: T1 | Tie: Tie1");
}

TEST_F(UiDrawListTest, InactiveObjectsAndDisabledGraphicsAreLeftOut) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage("Panel", T(canvas), 0, 0, 100, 100);
    MakeImage("Inside", T(panel), 0, 0, 10, 10);
    Image* off = MakeImage("Off", T(canvas), 0, 0, 10, 10);
    off->SetEnabled(false);
    MakeImage("Shown", T(off), 0, 0, 10, 10); // a disabled graphic still lets its children draw
    EXPECT_EQ(Order(), "Canvas: Panel Inside Shown");
    // Deactivating an object removes its children too, so Inside goes with Panel, whereas
    // disabling the graphic Off left its child Shown in place. Disabling the canvas below empties
    // the list.
    panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(Order(), "Canvas: Shown");
    canvas->SetEnabled(false);
    EXPECT_EQ(Order(), "");
}

TEST_F(UiDrawListTest, GroupAlphaMultipliesDownTheTreeWithTint) {
    Canvas* canvas = MakeCanvas();
    Image* outer = MakeImage("Outer", T(canvas), 0, 0, 100, 100);
    outer->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* inner = MakeImage("Inner", T(outer), 0, 0, 10, 10);
    inner->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->SetColor({1, 0.5f, 1, 0.8f});
    inner->SetTintColor({0.5f, 1, 1, 1});
    Image* fresh = MakeImage("Fresh", T(outer), 0, 0, 10, 10);
    auto* freshGroup = fresh->GetGameObject()->AddComponent<CanvasGroup>();
    freshGroup->SetAlpha(0.8f);
    freshGroup->SetIgnoreParentGroups(true);
    Image* ignored = MakeImage("Ignored", T(outer), 0, 0, 10, 10);
    auto* disabledGroup = ignored->GetGameObject()->AddComponent<CanvasGroup>();
    disabledGroup->SetAlpha(0.0f);
    disabledGroup->SetEnabled(false);

    UiDrawList list;
    list.Build();
    EXPECT_FLOAT_EQ(Find(list, "Outer")->color.a, 0.5f);
    const UiDrawItem* i = Find(list, "Inner");
    // 0.5 from Outer times 0.5 from Inner.
    EXPECT_FLOAT_EQ(i->groupAlpha, 0.25f);
    // Colour and tint multiply channel by channel: red is 1 x 0.5, green 0.5 x 1. Alpha also takes
    // in the groups: 0.8 x 1 x 0.25 = 0.2.
    EXPECT_FLOAT_EQ(i->color.r, 0.5f);
    EXPECT_FLOAT_EQ(i->color.g, 0.5f);
    EXPECT_FLOAT_EQ(i->color.a, 0.8f * 0.25f);
    // Fresh ignores the groups above it and keeps 0.8 where it would otherwise have 0.4. The
    // disabled group's alpha of 0 does not count, so Ignored has just the 0.5 from Outer.
    EXPECT_FLOAT_EQ(Find(list, "Fresh")->groupAlpha, 0.8f);
    EXPECT_FLOAT_EQ(Find(list, "Ignored")->groupAlpha, 0.5f);
}

TEST_F(UiDrawListTest, MasksClipTheirDescendantsToTheOverlap) {
    Canvas* canvas = MakeCanvas();
    Image* viewport = MakeImage("Viewport", T(canvas), 100, 100, 200, 200);
    viewport->GetGameObject()->AddComponent<RectMask>();
    Image* inner = MakeImage("InnerMask", T(viewport), 50, 50, 200, 200);
    inner->GetGameObject()->AddComponent<RectMask>();
    MakeImage("Content", T(inner), 0, 0, 20, 20);
    MakeImage("FarAway", T(inner), 500, 500, 20, 20);

    UiDrawList list;
    list.Build();
    EXPECT_FALSE(Find(list, "Viewport")->clipped); // a mask does not clip itself
    EXPECT_EQ(Find(list, "InnerMask")->clipRect, Rect(100, 100, 200, 200));
    const UiDrawItem* content = Find(list, "Content");
    EXPECT_TRUE(content->clipped);
    // On both axes the viewport covers 100 to 300 and the inner mask 150 to 350. They share 150 to
    // 300, a square with sides of 150.
    EXPECT_EQ(content->clipRect, Rect(150, 150, 150, 150));
    EXPECT_FALSE(content->culled);
    // FarAway starts at 650, well outside the clip. It is still in the list, marked as culled and
    // not removed.
    EXPECT_TRUE(Find(list, "FarAway")->culled);
}

TEST_F(UiDrawListTest, ItemsCarryScreenGeometryForTheRenderer) {
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    Image* image = MakeImage("Image", T(canvas), 200, 400, 100, 60);
    image->GetTransform()->SetLocalScale({2, 1, 1});

    UiDrawList list;
    list.Build();
    ASSERT_EQ(list.ItemCount(), 1u);
    const UiDrawItem& item = list.Batches()[0].items[0];
    // Both axes agree on the factor: 540 / 1080 and 960 / 1920 are 0.5. The image is then 100 x 2
    // x 0.5 = 100 wide and 60 x 0.5 = 30 high, placed at half of (200, 400).
    EXPECT_FLOAT_EQ(list.Batches()[0].scaleFactor, 0.5f);
    EXPECT_EQ(item.bounds, Rect(100, 200, 100, 30));
    // Corner 1 is the top left and corner 2 the top right, with y counting up, so the order of the
    // corners is checked here too.
    EXPECT_EQ(item.corners[1], (Vector2{100, 230}));
    // The local rectangle's far corner maps to the item's top-right corner.
    Rect local = image->GetRectTransform()->GetRect();
    // The local rectangle is still 100 x 60; the matrix brings in the object's scale of 2 as well
    // as the canvas factor of 0.5.
    Vector3 far = item.localToScreen.MultiplyPoint3x4({local.XMax(), local.YMax(), 0});
    EXPECT_EQ(far.XY(), item.corners[2]);
}

} // namespace
