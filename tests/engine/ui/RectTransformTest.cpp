/*
 * Checks where rectangles end up when they are placed by anchors, pivot, anchored position and
 * size, and that they stay right through parent resizing, reparenting, rotation, canvas scaling
 * and scene loading. Most tests hang a child under one parent covering (100, 100) to (500, 300),
 * change it through setters, and compare its world corners with figures worked out by hand. The y
 * axis points up, and the parent's pivot is its lower-left corner, so resizing the parent moves
 * only its right and top edges.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTemplate.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RectTransformTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        parent = MakeRect("Parent", T(canvas), 100, 100, 400, 200); // covers (100,100)-(500,300)
    }

    // Compares the lower-left and upper-right corners, which fix the whole rectangle as long as it
    // is not rotated; the rotation test reads the corners itself.
    static void ExpectCorners(const RectTransform* rt, Rect expected) {
        auto c = rt->GetWorldCorners();
        EXPECT_NEAR(c[0].x, expected.XMin(), 1e-3f);
        EXPECT_NEAR(c[0].y, expected.YMin(), 1e-3f);
        EXPECT_NEAR(c[2].x, expected.XMax(), 1e-3f);
        EXPECT_NEAR(c[2].y, expected.YMax(), 1e-3f);
    }

    Canvas* canvas = nullptr;
    RectTransform* parent = nullptr;
};

struct PlacementCase {
    const char* name;
    // Anchors are fractions of the parent's rectangle and the pivot a fraction of the object's
    // own; the other two are in canvas units. The size is the anchor span plus sizeDelta, so a
    // stretched object has a negative sizeDelta when it is smaller than its span.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world; // expected canvas-space rectangle
};

TEST_F(RectTransformTest, PlacesTheRectangleFromAnchorsPivotAndSize) {
    // For "stretched inset" the span is 400 x 200, and -20 and -40 leave 380 x 160 about the
    // centre (300, 200): 110 to 490 by 120 to 280. For "off-centre pivot" the pivot lands at (310,
    // 200); a quarter of 40 lies left of it and three quarters below, so the rectangle starts at
    // (300, 170).
    const PlacementCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         Rect::MinMax(250, 175, 350, 225)},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect::MinMax(100, 100, 500, 300)},
        {"stretched inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         Rect::MinMax(110, 120, 490, 280)},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, Rect::MinMax(440, 240, 490, 290)},
        {"horizontal strip",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 5},
         {0, 30},
         Rect::MinMax(100, 205, 500, 235)},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {60, 40}, Rect::MinMax(120, 230, 180, 270)},
        {"off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {10, 0},
         {40, 40},
         Rect::MinMax(300, 170, 340, 210)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(c.name, parent));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectCorners(rt, c.world);
        EXPECT_NEAR(rt->GetRect().width, c.world.width, 1e-3f);
        // GetRect is relative to the pivot, so its x is minus the part of the width left of the
        // pivot: -10 for a pivot of 0.25 and a width of 40.
        EXPECT_NEAR(rt->GetRect().x, -c.pivot.x * c.world.width, 1e-3f);
    }
}

TEST_F(RectTransformTest, ANewChildIsPlacedWithoutAnySetterCall) {
    // The parent's pivot is its lower-left corner, so a centred child is not at local (0, 0).
    auto* child = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
    // The default is a 100 x 100 rectangle centred on its parent, and half of 400 x 200 is (200,
    // 100) from the parent's corner.
    EXPECT_EQ(child->LocalPosition().XY(), (Vector2{200, 100}));
    ExpectCorners(child, Rect::MinMax(250, 150, 350, 250));
}

TEST_F(RectTransformTest, StretchedDescendantsFollowWhenTheParentRectChanges) {
    auto* child = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-20, -20});
    auto* grandchild = RectTransform::Of(GameObject::CreateWith<RectTransform>("Grandchild", child));
    grandchild->SetAnchors({1, 0}, {1, 0});
    grandchild->SetPivot({1, 0});
    grandchild->SetSizeDelta({30, 30});

    // Only the parent is touched; both descendants must follow by themselves. The parent now
    // reaches (700, 500), the child keeps 10 units clear on each side, and the grandchild stays in
    // the child's lower-right corner at (690, 110).
    parent->SetSizeDelta({600, 400});

    ExpectCorners(child, Rect::MinMax(110, 110, 690, 490));
    ExpectCorners(grandchild, Rect::MinMax(660, 110, 690, 140));
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The lower-left corner is (100, 100) plus (10, 20), the upper-right one (500, 300) plus (-30,
    // -40). SizeDelta is the second offset minus the first: (-40, -60).
    ExpectCorners(rt, Rect::MinMax(110, 120, 470, 260));
    EXPECT_EQ(rt->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->OffsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rt->SizeDelta(), (Vector2{-40, -60}));
}

TEST_F(RectTransformTest, EdgeInsetsAnchorToTheEdge) {
    struct Case {
        RectTransform::Edge edge;
        Rect world;
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, Rect::MinMax(110, 175, 160, 225)},
        {RectTransform::Edge::Right, Rect::MinMax(440, 175, 490, 225)},
        {RectTransform::Edge::Top, Rect::MinMax(275, 240, 325, 290)},
        {RectTransform::Edge::Bottom, Rect::MinMax(275, 110, 325, 160)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
        // The inset call sets position and size along its own axis alone. This gives the other
        // axis its 50 units, centred on the parent, in place of the default 100.
        rt->SetSizeDelta({50, 50});
        rt->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        ExpectCorners(rt, c.world);
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsStretchAnchors) {
    auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 100);
    // The anchors span 400, so a width of 100 needs a sizeDelta of -300.
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, -300);
    EXPECT_EQ(rt->AnchorMax(), (Vector2{1, 1}));
}

TEST_F(RectTransformTest, SettingTheWorldPositionMovesTheAnchoredPosition) {
    auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Child", parent));
    rt->SetPosition({320, 210, 0});
    // The anchor is the parent's centre, (300, 200), so the world point (320, 210) is (20, 10)
    // away from it. Shrinking the parent to 200 x 200 moves the centre to (200, 200), and the
    // child follows to (220, 210).
    EXPECT_NEAR(rt->AnchoredPosition().x, 20, 1e-3f);
    EXPECT_NEAR(rt->AnchoredPosition().y, 10, 1e-3f);
    // A later change of the parent keeps the new anchored position.
    parent->SetSizeDelta({200, 200});
    EXPECT_NEAR(rt->Position().x, 220, 1e-3f);
    EXPECT_NEAR(rt->Position().y, 210, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLayout) {
    RectTransform* other = MakeRect("Other", T(canvas), 600, 600, 100, 100);
    auto* kept = RectTransform::Of(GameObject::CreateWith<RectTransform>("Kept", parent));
    kept->SetSizeDelta({40, 40});
    auto* moved = RectTransform::Of(GameObject::CreateWith<RectTransform>("Moved", parent));
    moved->SetSizeDelta({40, 40});

    // With true the world place is kept and the anchored position is worked out again from the new
    // parent's centre, (650, 650). With false, further down, the anchored position is kept and the
    // object moves to that centre.
    kept->SetParent(other, true);
    ExpectCorners(kept, Rect::MinMax(280, 180, 320, 220));
    EXPECT_NEAR(kept->AnchoredPosition().x, 300 - 650, 1e-3f);

    moved->SetParent(other, false);
    EXPECT_EQ(moved->AnchoredPosition(), Vector2::Zero());
    ExpectCorners(moved, Rect::MinMax(630, 630, 670, 670));
}

TEST_F(RectTransformTest, ScreenRectAppliesTheCanvasScaleFactor) {
    Screen::SetSize(540, 960);
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Width and height give the same ratio, 540 / 1080 and 960 / 1920, so the factor is 0.5
    // whichever of them the scaler goes by.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(parent->GetScreenRect(), Rect(50, 50, 200, 100));
    EXPECT_EQ(parent->GetScreenPosition(), (Vector2{50, 50}));
    // Canvas space is unchanged: world positions are comparable across equally scaled canvases.
    EXPECT_EQ(parent->Position().XY(), (Vector2{100, 100}));
}

TEST_F(RectTransformTest, RotationTurnsCornersAndScreenPointsMapBack) {
    RectTransform* needle = MakeRect("Needle", T(canvas), 500, 500, 100, 20);
    needle->SetPivot({0, 0.5f});
    needle->SetLocalEulerAngles({0, 0, 90});
    auto c = needle->GetWorldCorners();
    // Bottom-left (0,-10) turns to (10, 0) about the pivot at (500, 500).
    EXPECT_NEAR(c[0].x, 510, 1e-3f);
    EXPECT_NEAR(c[0].y, 500, 1e-3f);
    // The opposite corner, (100, 10) from the pivot, turns to (-10, 100) and so lies at (490,
    // 600).
    EXPECT_NEAR(c[2].x, 490, 1e-3f);
    EXPECT_NEAR(c[2].y, 600, 1e-3f);

    auto local = needle->ScreenPointToLocalPoint({500, 550});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 50, 1e-3f);
    EXPECT_NEAR(local->y, 0, 1e-3f);
    EXPECT_TRUE(needle->ContainsScreenPoint({495, 590}));
    // This point is within the bounds of the unrotated needle, but mapped back it is (10, -40),
    // far outside the half height of 10.
    EXPECT_FALSE(needle->ContainsScreenPoint({540, 510}));
}

TEST_F(RectTransformTest, ObjectsBuiltInASceneArePlacedOnceTheSceneLoads) {
    SceneManager::Get().Register("Panel", [](Scene& scene) {
        GameObject* root = GameObject::CreateWith<RectTransform>("PanelCanvas");
        (void)scene;
        root->AddComponent<Canvas>();
        auto* corner =
            RectTransform::Of(GameObject::CreateWith<RectTransform>("Corner", root->GetTransform()));
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        corner->SetSizeDelta({80, 80});
    });
    SceneManager::Get().LoadSceneAsync("Panel");
    Tick(2);
    Scene* scene = SceneManager::Get().GetSceneByName("Panel");
    ASSERT_NE(scene, nullptr);
    auto* corner =
        RectTransform::Of(scene->FindRoot("PanelCanvas")->GetTransform()->Find("Corner")->GetGameObject());
    // The canvas is 1080 x 1920, and the 80 x 80 corner hangs from its upper-right point. Its
    // setters ran while the scene was still being built, so this shows that the placement holds
    // once loading is done.
    ExpectCorners(corner, Rect::MinMax(1000, 1840, 1080, 1920));
}

TEST_F(RectTransformTest, AnchoredPositionCanBeFoundForAWorldPoint) {
    // A coin flying to a wallet on another branch of the canvas lands where the wallet is.
    RectTransform* wallet = MakeRect("Wallet", T(canvas), 900, 1800, 100, 50);
    auto* coin = RectTransform::Of(GameObject::CreateWith<RectTransform>("Coin", parent));
    coin->SetAnchors({1, 0}, {1, 0});
    // The coin's anchor is the parent's lower-right corner, (500, 100), so reaching the wallet at
    // (900, 1800) takes an anchored position of (400, 1700), not the wallet's own numbers.
    coin->SetAnchoredPosition(coin->AnchoredPositionForWorldPosition(wallet->Position()));
    EXPECT_EQ(coin->Position().XY(), wallet->Position().XY());
}

TEST_F(RectTransformTest, UiTemplatesBuildUiRoots) {
    ObjectTemplate itemTemplate = UiTemplate("Item", [](GameObject& root) {
        auto* rt = RectTransform::Of(&root);
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({120, 40});
        GameObject::CreateWith<RectTransform>("Label", root.GetTransform());
    });
    GameObject* item = Instantiate(itemTemplate, parent);
    auto* rt = RectTransform::Of(item);
    ASSERT_NE(rt, nullptr);
    // The anchor and pivot set in the template are both the upper-left corner, so under this
    // parent the item hangs from (100, 300) and extends 120 right and 40 down.
    ExpectCorners(rt, Rect::MinMax(100, 260, 220, 300));
    EXPECT_NE(RectTransform::Of(item->Child(0)), nullptr);
}

} // namespace
