/*
 * Checks how a canvas gets its size, scale and sorting order from the screen, from a scaler on the
 * same object and from a parent canvas. The rule behind the numbers is that canvas units times the
 * scale factor give screen pixels. Scaler setters act at once, but a canvas that already exists
 * follows a new screen size on the next tick. Tests therefore either set the screen before making
 * the canvas or tick afterwards.
 */
#include "engine/ui/CanvasScaler.h"
#include "support/UiTestHelpers.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class CanvasTest : public Orvelle::Testing::UiTest {};

TEST_F(CanvasTest, RootCanvasFillsTheScreenFromTheOrigin) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = canvas->GetRectTransform();
    auto c = rt->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole rect.
    EXPECT_EQ(c[0], Vector2::Zero());
    EXPECT_EQ(c[2], (Vector2{1080, 1920}));
    EXPECT_TRUE(canvas->IsRootCanvas());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
}

TEST_F(CanvasTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        const char* name;
        int screenW, screenH;
        CanvasScaler::ScaleMode mode;
        float match;
        float constant;
        float expectedScale;
    };
    using M = CanvasScaler::ScaleMode;
    // On a 1080 by 1080 screen the width ratio is 1 and the height ratio is 1080 / 1920 = 0.5625.
    // The match value blends them as powers, so halfway gives the square root of 0.5625, which is
    // 0.75, and not the plain average 0.78125.
    const Case cases[] = {
        {"half size, match width", 540, 960, M::ScaleWithScreenSize, 0.0f, 1.0f, 0.5f},
        {"square, match width", 1080, 1080, M::ScaleWithScreenSize, 0.0f, 1.0f, 1.0f},
        {"square, match height", 1080, 1080, M::ScaleWithScreenSize, 1.0f, 1.0f, 0.5625f},
        {"square, blended", 1080, 1080, M::ScaleWithScreenSize, 0.5f, 1.0f, 0.75f},
        {"constant factor", 700, 300, M::ConstantPixelSize, 0.0f, 2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenW, c.screenH);
        // A fresh canvas made after the resize already has the new screen size, so no tick is
        // needed in this loop.
        Canvas* canvas = MakeCanvas(c.name);
        auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(c.match);
        scaler->SetConstantScaleFactor(c.constant);
        scaler->SetScaleMode(c.mode);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-5f);
        // The rect is in canvas units: 540 pixels at scale 0.5 make 1080 units, and 700 pixels at
        // the constant factor 2 make 350.
        Rect r = canvas->GetRectTransform()->GetRect();
        EXPECT_NEAR(r.width, c.screenW / c.expectedScale, 1e-2f);
        EXPECT_NEAR(r.height, c.screenH / c.expectedScale, 1e-2f);
        // Whatever the factor, the canvas covers the screen exactly.
        EXPECT_EQ(canvas->GetRectTransform()->GetScreenRect(),
                  Rect(0, 0, static_cast<float>(c.screenW), static_cast<float>(c.screenH)));
    }
}

TEST_F(CanvasTest, CanvasFollowsAScreenResizeOnTheNextFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner = MakeRect("Corner", T(canvas), 0, 0, 10, 10);
    // Both anchors sit on the canvas's upper right corner, so the rect's position shows whether
    // children follow the new size too.
    corner->SetAnchors({1, 1}, {1, 1});
    Screen::SetSize(800, 600);
    Tick();
    EXPECT_EQ(canvas->GetRectTransform()->GetRect().Size(), (Vector2{800, 600}));
    EXPECT_EQ(corner->GetWorldCorners()[0], (Vector2{800, 600}));
}

TEST_F(CanvasTest, MinimisedScreenGivesAFiniteEmptyCanvas) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform* child = MakeRect("Child", T(canvas), 0, 0, 10, 10);
    // Anchored to the middle, the child takes its position from the canvas size, so a NaN there
    // would show up in its screen rect.
    child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The plain ratio would be 0 / 1080 = 0, and dividing the zero screen size by it would give
    // NaN. The scale has to stay above zero for the canvas size to come out as 0.
    Screen::SetSize(0, 0);
    Tick();
    EXPECT_TRUE(std::isfinite(canvas->ScaleFactor()));
    EXPECT_GT(canvas->ScaleFactor(), 0.0f);
    EXPECT_EQ(canvas->GetRectTransform()->GetRect().Size(), Vector2::Zero());
    auto screen = child->GetScreenRect();
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.width));
}

TEST_F(CanvasTest, ScalerRefusesSettingsThatWouldBreakTheCanvas) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    // A good value goes in first, so the loop can tell a refused setting from one that falls back
    // to a default.
    scaler->SetReferenceResolution({1080, 1920});
    const Vector2 badResolutions[] = {{0, 1920}, {-5, 5}, {1080, NAN}, {INFINITY, 10}};
    for (Vector2 bad : badResolutions) {
        // Emptying the log makes each round prove its own warning instead of finding the one
        // before.
        log.Clear();
        scaler->SetReferenceResolution(bad);
        EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{1080, 1920}));
        EXPECT_TRUE(log.Contains("reference resolution", LogType::Warning));
    }
    for (float bad : {0.0f, -1.0f, NAN}) {
        log.Clear();
        scaler->SetConstantScaleFactor(bad);
        EXPECT_FLOAT_EQ(scaler->ConstantScaleFactor(), 1.0f);
        EXPECT_TRUE(log.Contains("scale factor", LogType::Warning));
    }
    // An out-of-range match is clamped, not refused: 3 becomes 1 instead of leaving the old value.
    scaler->SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
}

TEST_F(CanvasTest, DisablingTheScalerReturnsToOnePixelPerUnit) {
    // Both ratios are 0.5 here (540 / 1080 and 960 / 1920), so the result doesn't depend on the
    // match setting, which is left alone.
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The scale returns to 1 without a tick, and the canvas shrinks from 1080 by 1920 units to the
    // 540 by 960 pixels of the screen.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_EQ(canvas->GetRectTransform()->GetRect().Size(), (Vector2{540, 960}));
}

TEST_F(CanvasTest, NestedCanvasTakesItsParentsScaleAndOrderUnlessItOverrides) {
    Screen::SetSize(540, 960);
    Canvas* root = MakeCanvas("Root", 3);
    auto* scaler = root->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform* holder = MakeRect("Holder", T(root), 100, 100, 200, 200);
    auto* nested = holder->GetGameObject()->AddComponent<Canvas>();
    // The order 20 is stored but has no effect until sorting is overridden; before that the root's
    // 3 applies.
    nested->SetSortingOrder(20);

    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 0.5f);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    // A nested canvas is laid out like any UI object, not stretched over the screen.
    EXPECT_EQ(holder->GetScreenRect(), Rect(50, 50, 100, 100));
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 20);
}

TEST_F(CanvasTest, RegistryListsActiveCanvasesInHierarchyOrder) {
    Canvas* second = MakeCanvas("Second");
    Canvas* first = MakeCanvas("First");
    // The canvas made second moves to the front, so creation order and hierarchy order differ and
    // the list must follow the hierarchy.
    first->GetTransform()->SetAsFirstSibling();
    Canvas* hidden = MakeCanvas("Hidden");
    hidden->GetGameObject()->SetActive(false);
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{first, second}));
    // Reactivating puts the canvas back at its place in the hierarchy, here last.
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{first, second, hidden}));
    Object::Destroy(second->GetGameObject());
    // Destroy is not checked until a frame has run, unlike SetActive above, whose effect on the
    // list shows at once.
    Tick();
    EXPECT_EQ(Canvas::RootCanvases(), (std::vector<Canvas*>{first, hidden}));
}

} // namespace
