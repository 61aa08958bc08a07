/*
 * Checks the helpers that let a test or script tap a UI object by its path. Tap looks the object
 * up, works out its centre on screen and queues a press there; the click happens during the next
 * Tick, through the normal hit test. A successful result therefore means that the press was
 * queued, not that the object received it, and the tests compare the click count after a Tick to
 * see what was really hit.
 */
#include "engine/ui/UiTesting.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class UiTestingTest : public Orvelle::Testing::UiTest {
protected:
    /// Canvas/Panel/Button, with a click counter.
    Button* MakeButton(Canvas* canvas) {
        // The offsets add up: the button's corner lies at 100 + 200 = 300 on both axes, so it
        // covers (300,300) to (500,400) with its centre at (400,350).
        RectTransform* panel = MakeRect("Panel", T(canvas), 100, 100, 600, 600);
        Image* image = MakeImage("Button", panel, 200, 200, 200, 100);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // The handler captures the fixture, so the button must not be clicked once the fixture is
        // gone.
        button->OnClick.SubscribeForever([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

TEST_F(UiTestingTest, TapsAnObjectByPathThroughARealPress) {
    // Half of the reference resolution on both axes, so the scale is 0.5 whether width or height
    // decides it.
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    MakeButton(canvas);

    auto result = UiTesting::Tap("Canvas/Panel/Button");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.point, (Vector2{200, 175})); // centre of (300,300)-(500,400) at half scale
    EXPECT_EQ(clicks, 0);                         // queued for the next frame
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTestingTest, ATapMeetsWhatCoversTheObject) {
    Canvas* canvas = MakeCanvas();
    MakeButton(canvas);
    Canvas* overlay = MakeCanvas("Overlay", 10);
    Image* dimmer = MakeImage("Dimmer", T(overlay), 0, 0, 1080, 1920);

    // The tap succeeds although the button is covered, because being covered is not an error. The
    // press goes to the dimmer and the count stays at zero.
    ASSERT_TRUE(UiTesting::Tap("Canvas/Panel/Button").ok);
    Tick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UiTesting::HitAt({400, 350}), dimmer->GetGameObject());

    // With the group letting rays through, the same tap reaches the button. A count of exactly one
    // also shows that the earlier press was not merely delayed.
    overlay->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ASSERT_TRUE(UiTesting::Tap("Canvas/Panel/Button").ok);
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTestingTest, SaysWhyATapCannotBeQueued) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(canvas);
    // Created without a RectTransform, so it can be found by path but has no rectangle to tap.
    GameObject::Create("Plain", canvas->GetTransform());
    // An inactive object is still found, which is why it gets a message different from that of a
    // missing one.
    button->GetGameObject()->SetActive(false);

    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Canvas/Panel/Missing", "tap: no object at 'Canvas/Panel/Missing' in the loaded scenes"},
        {"Nowhere", "tap: no object at 'Nowhere' in the loaded scenes"},
        {"", "tap: no object at '' in the loaded scenes"},
        {"Canvas/Panel/Button", "tap: 'Canvas/Panel/Button' is inactive"},
        {"Canvas/Plain", "tap: 'Canvas/Plain' is not a UI object (it has no RectTransform)"},
    };
    for (const auto& c : cases) {
        auto result = UiTesting::Tap(c.path);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_EQ(result.error, c.error);
    }
    // Runs a frame to show that the refused taps left nothing in the queue.
    Tick();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTestingTest, ScriptCommandTakesAPathOrAPoint) {
    Canvas* canvas = MakeCanvas();
    MakeButton(canvas);
    // An empty string means success, otherwise the error text is returned. Spaces around the path
    // are ignored.
    EXPECT_EQ(UiTesting::RunTapCommand("  Canvas/Panel/Button "), "");
    Tick();
    // Two numbers are read as a screen point, here the button's centre. The Tick before it lets
    // the first tap finish as a click of its own.
    EXPECT_EQ(UiTesting::RunTapCommand("400 350"), "");
    Tick();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(UiTesting::RunTapCommand("5 5"), ""); // a point that hits nothing is still a tap
    EXPECT_EQ(UiTesting::RunTapCommand(""), "tap: needs an object path or a screen point \"x y\"");
    // A space alone does not make the argument a point: this one is looked up as a path.
    EXPECT_EQ(UiTesting::RunTapCommand("Canvas/No Such"),
              "tap: no object at 'Canvas/No Such' in the loaded scenes");
    Tick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTestingTest, PathsAreFoundAcrossLoadedScenesPreferringActiveObjects) {
    auto build = [](bool active) {
        // The inner function runs later, when the scene is loaded, so it copies the flag instead
        // of referring to a parameter that is gone by then.
        return [active](Scene&) {
            GameObject* root = GameObject::CreateWith<RectTransform>("PanelCanvas");
            root->AddComponent<Canvas>();
            GameObject* close = GameObject::CreateWith<RectTransform>("Close", root->GetTransform());
            close->SetActive(active);
        };
    };
    SceneManager::Get().Register("Hidden", build(false));
    SceneManager::Get().Register("Shown", build(true));
    // The scene with the inactive object is requested first, so a search that simply took the
    // first match would be likely to return the wrong one.
    SceneManager::Get().LoadSceneAsync("Hidden");
    SceneManager::Get().LoadSceneAsync("Shown");
    Tick(2);
    GameObject* found = UiTesting::FindByPath("PanelCanvas/Close");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetScene()->Name(), "Shown");

    GameObject* kept = GameObject::CreateWith<RectTransform>("Kept");
    // Moves the object out of the ordinary scenes. The lookup must still find it, and does so
    // without another frame.
    SceneManager::Get().DontDestroyOnLoad(kept);
    EXPECT_EQ(UiTesting::FindByPath("Kept"), kept);
}

} // namespace
