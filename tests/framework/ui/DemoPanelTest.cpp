/*
 * Shows and hides a demo panel through the UI manager and follows its fade, scale and touch
 * blocking frame by frame. The panel's scene is registered first, ShowUiPanel loads it with an
 * optional title record, and HidePanel plays a clip before the scene is unloaded. Objects are
 * looked up by path after a frame has run.
 */
#include "framework/ui/demo/DemoPanel.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTesting.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/demo/DemoPanelData.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;

namespace {

class DemoPanelTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterDemoPanelScene(Engine::SceneManager::Get());
        unloaded =
            manager.OnSceneUnloaded.Subscribe([this](const std::string& name) { unloadedName = name; });
    }

    static Engine::GameObject* Find(const char* path) { return Engine::UiTesting::FindByPath(path); }

    UiManager manager;
    // Declared after the manager and therefore destroyed before it, while the event it belongs to
    // still exists.
    Engine::Subscription unloaded;
    std::string unloadedName;
};

} // namespace

TEST_F(DemoPanelTest, ShowsWithItsTweensAndHidesWithItsClip) {
    manager.ShowUiPanel(DemoPanel::SceneName, false, std::make_shared<DemoPanelData>("Hello"));
    Tick();
    Engine::GameObject* dummy = Find("DemoPanel/Dummy");
    Engine::GameObject* window = Find("DemoPanel/Dummy/Window");
    ASSERT_NE(dummy, nullptr);
    ASSERT_NE(window, nullptr);
    auto* group = dummy->GetComponent<Engine::CanvasGroup>();
    auto* title = Find("DemoPanel/Dummy/Window/Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_TRUE(dummy->ActiveSelf());
    EXPECT_FALSE(group->BlocksRaycasts()) << "no touches while it fades in";
    EXPECT_LT(window->GetTransform()->LocalScale().x, 1.0f);

    // With the first frame this makes 17, enough for both tweens to reach their end values.
    Tick(16);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(window->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    {
        Engine::Vector2 centre = Engine::RectTransform::Of(window)->GetScreenPosition();
        // The hit must be the window itself, not its title or the dummy behind it.
        EXPECT_EQ(Engine::UiTesting::HitAt(centre), window) << "the window takes touches once shown";
    }

    manager.HidePanel(DemoPanel::SceneName);
    // Six frames in, the fade is about halfway, so the panel must still be active and loaded.
    Tick(6);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(dummy->ActiveSelf());
    EXPECT_TRUE(unloadedName.empty());
    // Eight more frames pass the end of the clip. The scene is gone then, so the panel is looked
    // up again instead of using the old pointers.
    Tick(8);
    EXPECT_EQ(unloadedName, DemoPanel::SceneName) << "hidden by its clip, then unloaded";
    EXPECT_EQ(Find("DemoPanel"), nullptr);
    EXPECT_EQ(manager.PanelName(), "");
}

TEST_F(DemoPanelTest, ShowsTheDefaultTitleWithoutARecord) {
    manager.ShowUiPanel(DemoPanel::SceneName, false);
    Tick();
    EXPECT_EQ(Find("DemoPanel/Dummy/Window/Title")->GetComponent<Engine::Text>()->GetText(),
              DemoPanel::DefaultTitle);
}
