/*
 * Checks how a panel's anchors are fitted to the part of the screen that a notch or other inset
 * leaves free. Fitted builds a panel and switches it on, which is when the component reads the
 * screen, so size and safe area have to be set before it is called.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/screenshotmaker/SafeAreaApplier.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

using Orvelle::Core::Ui::SafeArea;

namespace {

class SafeAreaTest : public Orvelle::Testing::UiTest {
protected:
    // The simulated notch is shared by the process and would otherwise shrink the safe area of
    // later tests.
    void TearDown() override {
        Engine::Screen::SetSimulatedNotch(0);
        UiTest::TearDown();
    }

    /// A rectangle authored with anchors (0.1, 0.1)-(0.9, 0.9), fitted when its component comes on.
    template <class T = SafeArea>
    Engine::RectTransform* Fitted(float topMultiplier = 1.0f) {
        Engine::Canvas* canvas = MakeCanvas();
        Engine::GameObject* object =
            Engine::GameObject::CreateWith<Engine::RectTransform>("Panel", canvas->GetTransform());
        auto* rect = Engine::RectTransform::Of(object);
        rect->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
        // The object is switched off while the component is added, so the multiplier is set before
        // the fit runs at activation.
        object->SetActive(false);
        auto* area = object->AddComponent<T>();
        area->m_topNotSafeAreaMultiplier = topMultiplier;
        object->SetActive(true);
        return rect;
    }
};

} // namespace

TEST_F(SafeAreaTest, FitsTheAnchorsToTheInsetsTheMultipliersKeep) {
    struct Case {
        Engine::Rect safeArea;
        float topMultiplier;
        Engine::Vector2 min, max;
    };
    // With an inset, the authored anchors are replaced, not added to. In the last case the left
    // edge is 40 / 1080 and the top is (60 + 2240) / 2400.
    const Case cases[] = {
        {{0, 0, 1080, 2400}, 1, {0.1f, 0.1f}, {0.9f, 0.9f}},  // no inset: as authored
        {{0, 0, 1080, 2300}, 1, {0, 0}, {1, 2300.0f / 2400}}, // a notch at the top
        {{0, 0, 1080, 2300}, 0, {0.1f, 0.1f}, {0.9f, 0.9f}},  // the notch ignored
        {{40, 60, 1000, 2240}, 1, {40.0f / 1080, 60.0f / 2400}, {1040.0f / 1080, 2300.0f / 2400}},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(1080, 2400);
        Engine::Screen::SetSafeArea(c.safeArea);
        Engine::RectTransform* rect = Fitted(c.topMultiplier);
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, c.max.y);
    }
}

TEST_F(SafeAreaTest, AWindowHasTheWholeScreenUnlessANotchIsSimulated) {
    Engine::Screen::SetSize(540, 960);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 540, 960}));
    Engine::Screen::SetSimulatedNotch(48);
    // The notch takes its height off the top: 960 - 48 = 912, with the origin still at 0.
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 540, 912}));
    Engine::Screen::SetSize(600, 1000); // a resized window keeps its notch
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 600, 952}));
    Engine::RectTransform* rect = Fitted<Orvelle::ScreenshotMaker::SafeAreaApplier>();
    // 952 / 1000 gives 0.952, the same fit as SafeArea makes with a top multiplier of 1.
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.952f);
}
