/*
 * Checks that UI properties can be animated in two ways: by the tween shortcuts and by animation
 * clips that name the property. The tests work on one element that carries a RectTransform, an
 * Image and a CanvasGroup, and advance time with Tick at sixty frames a second. Thirty ticks are
 * thus half of a one-second animation, where a linear one must be exactly midway.
 */
#include "engine/tween/UiTweens.h"

#include "engine/animation/Animation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiTweensTest : public Orvelle::Testing::UiTest {
protected:
    // Starts from values that are easy to tell apart: position (10, 20), size (100, 50), opaque
    // white. The table's starting values depend on them.
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        image = MakeImage("Element", T(canvas), 10, 20, 100, 50);
        rect = image->GetRectTransform();
        group = rect->GetGameObject()->AddComponent<CanvasGroup>();
        image->SetColor({1, 1, 1, 1});
    }

    Image* image = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
};

// One row of the shortcut table. The values from and to are what read returns at the start and the
// end, which can be a combination of channels instead of the plain property.
struct ShortcutCase {
    std::string name;
    std::function<Tween(RectTransform*, Image*, CanvasGroup*)> start; // a one-second tween
    std::function<float(RectTransform*, Image*, CanvasGroup*)> read;
    // Names the component the tween must be registered under. A plain function pointer is enough
    // because the lambdas used for it capture nothing.
    const Object* (*target)(RectTransform*, Image*, CanvasGroup*);
    float from;
    float to;
};

} // namespace

TEST_F(UiTweensTest, ShortcutsMoveTheirPropertyAndAreBoundToTheirComponent) {
    auto onRect = [](RectTransform* r, Image*, CanvasGroup*) -> const Object* { return r; };
    auto onImage = [](RectTransform*, Image* i, CanvasGroup*) -> const Object* { return i; };
    auto onGroup = [](RectTransform*, Image*, CanvasGroup* g) -> const Object* { return g; };
    const std::vector<ShortcutCase> cases = {
        {"anchored position",
         [](RectTransform* r, Image*, CanvasGroup*) {
             return Tween(Tweens::AnchorPos(r, {30, 60}, 1));
         },
         [](RectTransform* r, Image*, CanvasGroup*) { return r->AnchoredPosition().y; }, onRect, 20, 60},
        {"anchored x keeps y",
         [](RectTransform* r, Image*, CanvasGroup*) { return Tween(Tweens::AnchorPosX(r, 50, 1)); },
         [](RectTransform* r, Image*, CanvasGroup*) {
             // Folds a second check into one number: if y drifted by just 0.01, the result would
             // be off by 10, far beyond the tolerance. The y row does the same with x, and the
             // alpha row with red at a weight of 10.
             return r->AnchoredPosition().x + 1000 * (r->AnchoredPosition().y - 20);
         },
         onRect, 10, 50},
        {"anchored y keeps x",
         [](RectTransform* r, Image*, CanvasGroup*) { return Tween(Tweens::AnchorPosY(r, -20, 1)); },
         [](RectTransform* r, Image*, CanvasGroup*) {
             return r->AnchoredPosition().y + 1000 * (r->AnchoredPosition().x - 10);
         },
         onRect, 20, -20},
        {"size delta",
         [](RectTransform* r, Image*, CanvasGroup*) {
             return Tween(Tweens::SizeDelta(r, {300, 50}, 1));
         },
         [](RectTransform* r, Image*, CanvasGroup*) { return r->SizeDelta().x; }, onRect, 100, 300},
        {"graphic colour",
         [](RectTransform*, Image* i, CanvasGroup*) {
             // Red is the one channel that differs from the white start, so reading it is enough
             // to follow the tween.
             return Tween(Tweens::ColorTo(i, {0, 1, 1, 1}, 1));
         },
         [](RectTransform*, Image* i, CanvasGroup*) { return i->GetColor().r; }, onImage, 1, 0},
        {"graphic alpha",
         [](RectTransform*, Image* i, CanvasGroup*) { return Tween(Tweens::Fade(i, 0.0f, 1)); },
         [](RectTransform*, Image* i, CanvasGroup*) { return i->GetColor().a + 10 * (1 - i->GetColor().r); },
         onImage, 1, 0},
        {"canvas-group alpha",
         [](RectTransform*, Image*, CanvasGroup* g) { return Tween(Tweens::Fade(g, 0.25f, 1)); },
         [](RectTransform*, Image*, CanvasGroup* g) { return g->Alpha(); }, onGroup, 1, 0.25f},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row left its property at the end value. Everything is put back before the
        // tween starts, or the start would not match from.
        rect->SetAnchoredPosition({10, 20});
        rect->SetSizeDelta({100, 50});
        image->SetColor({1, 1, 1, 1});
        group->SetAlpha(1);
        // Linear easing makes the halfway value the plain average: the first row goes from 20 to
        // 60 and must read 40 after thirty ticks.
        Tween tween = c.start(rect, image, group).SetEase(Ease::Linear);
        // The list must hold just this tween, so it also fails if an earlier row's tween is still
        // registered on the same component.
        EXPECT_EQ(Tweens::TweensOf(c.target(rect, image, group)), std::vector<Tween>{tween});
        Tick(30);
        EXPECT_NEAR(c.read(rect, image, group), (c.from + c.to) / 2, 1e-3f);
        Tick(30);
        EXPECT_NEAR(c.read(rect, image, group), c.to, 1e-5f);
        // A tween that has reached its end is no longer active, so nothing would hold the property
        // in the next row.
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(UiTweensTest, PunchOfTheAnchoredPositionSpringsBackToWhereItWas) {
    Tween punch = Tweens::PunchAnchorPos(rect, {0, 40}, 0.5f, 4);
    // Begins at the resting height, so that a punch that never rises leaves it at 20 and fails
    // below.
    float highest = 20;
    // Half a second is thirty ticks; one more makes sure that the end has been passed.
    for (int i = 0; i < 31; ++i) {
        Tick();
        highest = std::max(highest, rect->AnchoredPosition().y);
    }
    // The peak must lie more than 20 above the start, half of the 40 asked for. The exact peak
    // depends on the shape of the spring and is left open.
    EXPECT_GT(highest, 40.0f);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);
}

TEST_F(UiTweensTest, ClipsAnimateUiPropertiesByName) {
    auto clip = std::make_shared<AnimationClip>("Show", 1.0f);
    // The arguments of Linear are start time, start value, end time and end value. The curves
    // address properties of three different components on the same object, so the clip has to find
    // the right one by name.
    clip->SetCurve("", "anchoredPosition.y", AnimationCurve::Linear(0, 0, 1, 100));
    clip->SetCurve("", "sizeDelta.x", AnimationCurve::Linear(0, 0, 1, 200));
    clip->SetCurve("", "anchorMax.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "pivot.y", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "fillAmount", AnimationCurve::Linear(0, 1, 1, 0));
    auto* animation = rect->GetGameObject()->AddComponent<Animation>();
    animation->AddClip(clip);
    ASSERT_TRUE(animation->Play("Show"));
    Tick(30);
    // The curve's value replaces the old position instead of being added to it: halfway from 0 to
    // 100 is 50, whatever the element's original y of 20.
    EXPECT_NEAR(rect->AnchoredPosition().y, 50, 1e-3f);
    EXPECT_NEAR(rect->SizeDelta().x, 100, 1e-3f);
    EXPECT_NEAR(rect->AnchorMax().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->Pivot().y, 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f) << "channels the clip does not name keep their value";
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(log.Contains("", LogType::Warning));
}
