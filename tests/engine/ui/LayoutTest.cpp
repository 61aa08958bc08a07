/*
 * Checks where layout groups place their children and how large layout elements and fitters make
 * them. Sizes and positions settle in a layout pass, so a test makes its changes, runs a pass and
 * then reads the rects. The pass is either forced on one subtree or run by a tick, which does it
 * after LateUpdate. Heights are measured upwards from the bottom, while groups stack from the top,
 * so many expected values are subtractions from the row's height.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class LayoutTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // The row is 500 by 100. Its children all start at the same place, so their spacing must
        // come from a group.
        row = MakeRect("Row", T(canvas), 0, 0, 500, 100);
        first = MakeRect("First", row, 0, 0, 100, 40);
        second = MakeRect("Second", row, 0, 0, 50, 60);
    }

    template <class TGroup>
    TGroup* AddGroup(RectTransform* rt) {
        auto* group = rt->GetGameObject()->AddComponent<TGroup>();
        // The order is left, right, top, bottom. That leaves 500 - 10 - 20 = 470 by 100 - 5 - 15 =
        // 80 inside the row, the basis for most numbers below.
        group->SetPadding({10, 20, 5, 15});
        group->SetSpacing(8);
        return group;
    }

    // Rebuilds the row's subtree without a frame; objects elsewhere on the canvas need their own
    // rebuild or a tick.
    void Lay() { LayoutRebuilder::ForceRebuildLayoutImmediate(row); }

    /// The lower-left corner in the row's space (the row sits at the canvas origin).
    static Vector2 Corner(const RectTransform* rt) { return rt->GetWorldCorners()[0]; }
    static Vector2 Size(const RectTransform* rt) { return rt->GetRect().Size(); }

    Canvas* canvas = nullptr;
    RectTransform* row = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPaddingSpacingAndAlignment) {
    auto* group = AddGroup<HorizontalLayoutGroup>(row);
    struct Case {
        TextAnchor alignment;
        Vector2 first, second;
    };
    // Content is 100 + 8 + 50 wide; the row leaves 312 beside the padding. Heights 40 and 60 in 80.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {10, 55}, {118, 35}},
        {TextAnchor::MiddleCenter, {166, 35}, {274, 25}},
        {TextAnchor::LowerRight, {322, 15}, {430, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // For the centred case, half of the spare 312 is 156, so the first child starts at 10 +
        // 156 = 166 and the second at 166 + 100 + 8 = 274. Vertically they start at 15 + (80 - 40)
        // / 2 = 35 and 15 + (80 - 60) / 2 = 25.
        group->SetChildAlignment(c.alignment);
        Lay();
        EXPECT_EQ(Corner(first), c.first);
        EXPECT_EQ(Corner(second), c.second);
        // The group doesn't control sizes here, so it may move a child but not resize it.
        EXPECT_EQ(Size(first), (Vector2{100, 40}));
    }
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTop) {
    auto* group = AddGroup<VerticalLayoutGroup>(row);
    Lay();
    EXPECT_EQ(Corner(first), (Vector2{10, 55}));
    // This comes to -13: the children and gap need 108 but 80 is available, and the group lets
    // them run out of the bottom instead of shrinking them.
    EXPECT_EQ(Corner(second), (Vector2{10, 100 - 5 - 40 - 8 - 60}));
    group->SetChildAlignment(TextAnchor::UpperRight);
    Lay();
    // Each child is aligned by its own width, so their left edges differ while their right edges
    // meet at 480.
    EXPECT_EQ(Corner(first).x, 500 - 20 - 100);
    EXPECT_EQ(Corner(second).x, 500 - 20 - 50);
}

TEST_F(LayoutTest, ControlledChildrenShareSpaceByPreferredAndFlexibleSizes) {
    auto* group = AddGroup<HorizontalLayoutGroup>(row);
    // Once the group controls a size, it comes from the child's layout element and no longer from
    // its rect.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    first->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredSize({100, 30});
    second->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredSize({50, 90});

    Lay(); // no flexible share: preferred sizes, heights capped by the 80 inside the padding
    EXPECT_EQ(Size(first), (Vector2{100, 30}));
    EXPECT_EQ(Size(second), (Vector2{50, 80}));

    // Forced expansion counts each child as having a flexible share of 1, so both get 312 / 2 =
    // 156 on top of their preferred 100 and 50.
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    Lay(); // 312 left over, split evenly; heights fill the inside
    EXPECT_EQ(Size(first), (Vector2{256, 80}));
    EXPECT_EQ(Size(second), (Vector2{206, 80}));
    EXPECT_EQ(Corner(second), (Vector2{10 + 256 + 8, 15}));

    // -1 leaves a value unset. The first child keeps its forced share of 1, so a share is 312 / 4
    // = 78 and the second child gets three of them, 234.
    second->GetGameObject()->GetComponent<LayoutElement>()->SetFlexibleSize({3, -1});
    Lay(); // shares 1 : 3
    EXPECT_EQ(Size(first).x, 100 + 78);
    EXPECT_EQ(Size(second).x, 50 + 234);

    group->SetChildForceExpandWidth(false);
    second->GetGameObject()->GetComponent<LayoutElement>()->SetFlexibleSize({-1, -1});
    // The inside is now 150 - 30 = 120 wide, and the gap leaves 112 for a preferred total of 150.
    // Each child is scaled by 112 / 150, to about 74.7 and 37.3.
    row->SetSizeDelta({150, 100}); // short of room: both shrink from preferred towards min (0) alike
    Lay();
    EXPECT_NEAR(Size(first).x, 100 * 112.0f / 150.0f, 1e-3f);
    EXPECT_NEAR(Size(second).x, 50 * 112.0f / 150.0f, 1e-3f);
}

TEST_F(LayoutTest, ForceExpandWithoutControlSpreadsCellsAndKeepsSizes) {
    auto* group = AddGroup<HorizontalLayoutGroup>(row);
    // Without width control the extra 156 per child widens its cell and not the child, so centring
    // moves each one by 156 / 2 = 78.
    group->SetChildForceExpandWidth(true);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    Lay(); // cells of 256 and 206; each child centred in its cell
    EXPECT_EQ(Size(first), (Vector2{100, 40}));
    EXPECT_EQ(Corner(first).x, 10 + 78);
    EXPECT_EQ(Corner(second).x, 10 + 256 + 8 + 78);
}

TEST_F(LayoutTest, GroupsSkipInactiveAndIgnoringChildren) {
    AddGroup<HorizontalLayoutGroup>(row);
    RectTransform* third = MakeRect("Third", row, 0, 0, 30, 30);
    first->GetGameObject()->SetActive(false);
    auto* free = second->GetGameObject()->AddComponent<LayoutElement>();
    free->SetIgnoreLayout(true);
    // The position lies where the group would never put it, so finding it unchanged shows that the
    // child was skipped.
    second->SetAnchoredPosition({400, 0});
    Lay();
    // Neither skipped child leaves a gap or spacing behind: the third starts right at the left
    // padding.
    EXPECT_EQ(Corner(third).x, 10);
    EXPECT_EQ(Corner(second).x, 400);
}

TEST_F(LayoutTest, FitterSizesToTheGroupsPreferredSize) {
    AddGroup<VerticalLayoutGroup>(row);
    auto* fitter = row->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Lay();
    // The width is the widest child plus padding, 130; the height adds both children, the gap and
    // the padding, 128.
    EXPECT_EQ(Size(row), (Vector2{20 + 10 + 100, 5 + 15 + 40 + 8 + 60}));
    // Placement uses the fitted size: the first child hangs from the new top.
    EXPECT_EQ(Corner(first), (Vector2{10, 128 - 5 - 40}));
}

TEST_F(LayoutTest, FitterReadsSpriteSizesAndLayoutElements) {
    SpriteRegistry::Register("badge", {72, 36});
    Image* badge = MakeImage("Badge", T(canvas), 0, 0, 1, 1);
    badge->SetSprite("badge");
    auto* fitter = badge->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    // The element sets a minimum height alone, with -1 leaving the width unset. The fitted width
    // therefore comes from the sprite's 72, and the height from the minimum 20 rather than the
    // sprite's 36.
    badge->GetGameObject()->AddComponent<LayoutElement>()->SetMinSize({-1, 20});
    Tick();
    EXPECT_EQ(badge->GetRectTransform()->GetRect().Size(), (Vector2{72, 20}));
}

TEST_F(LayoutTest, NestedFittedGroupsSettleInOnePass) {
    // A list of rows; each row fits its images, the list fits its rows.
    RectTransform* list = MakeRect("List", T(canvas), 600, 0, 10, 10);
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    auto* listFitter = list->GetGameObject()->AddComponent<ContentSizeFitter>();
    listFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    listFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 2; ++r) {
        RectTransform* line = MakeRect("Line" + std::to_string(r), list, 0, 0, 1, 1);
        line->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(2);
        auto* fit = line->GetGameObject()->AddComponent<ContentSizeFitter>();
        fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        // The first line gets three cells 10 high and is 3 * 20 + 2 * 2 = 64 wide; the second gets
        // four cells 15 high and is 86 wide, which decides the list's width.
        for (int i = 0; i < 3 + r; ++i) {
            MakeRect("Cell", line, 0, 0, 20, 10 + 5.0f * r);
        }
    }
    // Everything starts at a size of 1 or 10, so a single call must measure from the cells upwards
    // before it places anything from the list downwards.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_EQ(Size(list), (Vector2{4 * 20 + 3 * 2, 10 + 4 + 15}));
    // The last row ends at the list's bottom edge: the rows were placed with their fitted heights.
    EXPECT_EQ(Corner(RectTransform::Of(list->GetGameObject()->Child(1))), (Vector2{600, 0}));
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenWhereTheyWere) {
    auto* group = AddGroup<HorizontalLayoutGroup>(row);
    Tick();
    EXPECT_EQ(Corner(second).x, 118);
    group->SetEnabled(false);
    // With the group off, the first child's growth must not push the second one along.
    first->SetSizeDelta({300, 40});
    Tick();
    EXPECT_EQ(Corner(second).x, 118);
    // Enabling is enough to have the row laid out again, now with the larger child: 10 + 300 + 8 =
    // 318.
    group->SetEnabled(true);
    Tick();
    EXPECT_EQ(Corner(second).x, 318);
}

// Changes a rect as late as a component can in the frame, to show that the layout pass still sees
// it. The target must be set before the first LateUpdate, which uses it without a null check.
class LateResizer : public Component {
public:
    RectTransform* target = nullptr;

protected:
    void LateUpdate() override { target->SetSizeDelta({200, 40}); }
};

TEST_F(LayoutTest, ThePassRunsAfterLateUpdateInTheSameFrame) {
    AddGroup<HorizontalLayoutGroup>(row);
    canvas->GetGameObject()->AddComponent<LateResizer>()->target = first;
    // -1 matches neither expected value, so a phase that is never reported fails the test.
    float seenAtUpdate = -1.0f;
    float seenAtScenes = -1.0f;
    runtime->SetPhaseObserver([&](FramePhase phase) {
        if (phase == FramePhase::Update) {
            seenAtUpdate = Corner(second).x;
        } else if (phase == FramePhase::Scenes) {
            seenAtScenes = Corner(second).x;
        }
    });
    Tick();                        // Start runs in this frame, so the first LateUpdate is here too
    EXPECT_EQ(seenAtUpdate, 0.0f); // never laid out before this frame's pass
    // A pass that ran before LateUpdate would have used the old width of 100 and given 118.
    EXPECT_EQ(seenAtScenes, 10 + 200 + 8);
}

} // namespace
