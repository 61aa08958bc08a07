/*
 * Shows the loading panel through a plain UI manager and measures the width of its progress fill.
 * The fixture registers a builder for the panel's scene; showing the panel loads that scene, and
 * the data passed along may carry a progress property which the panel then follows. The bar sizes
 * are set in the fixture, so the expected widths follow from them alone.
 */
#include "game/ui/panels/BootstrapPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiManager.h"
#include "game/ui/panels/BootstrapUIConfig.h"
#include "game/ui/panels/BootstrapUIData.h"
#include "game/ui/panels/GameScenes.h"
#include "support/EngineTest.h"

#include <memory>

using UI::Panels::BootstrapPanel;
using UI::Panels::GameScenes;

namespace {

// A valid data record that is not the kind this panel reads its progress from.
class OtherData : public Orvelle::Core::Ui::UIData {};

class BootstrapPanelTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::PublisherSdk::Reset();
        // The fill grows from MinSize to BarWidth: width = 75 + (575 - 75) * progress, so 0.5
        // gives 325.
        look.BarWidth = 575.0f;
        look.BarHeight = 40.0f;
        look.MinSize = 75.0f;
        // The builder runs when the scene loads and reads the look at that moment, so both the
        // registration and the sizes have to precede Show().
        runtime->Scenes().Register(GameScenes::BootstrapUI,
                                   [this](Engine::Scene& scene) { BootstrapPanel::BuildScene(scene, look); });
    }
    // Returns null when the scene did not come up; the result of the wait itself is not checked.
    BootstrapPanel* Show(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
        manager.ShowUiPanel(GameScenes::BootstrapUI, true, std::move(data));
        runtime->RunUntil(
            [] { return Engine::SceneManager::Get().GetSceneByName(GameScenes::BootstrapUI) != nullptr; });
        Tick(2);
        Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName(GameScenes::BootstrapUI);
        return scene ? scene->Root(0)->GetComponent<BootstrapPanel>() : nullptr;
    }
    float FillWidth(BootstrapPanel* panel) const {
        // The tests change the progress and measure in the same frame, so the layout is brought up
        // to date first.
        Engine::Canvas::ForceUpdateCanvases();
        return Engine::RectTransform::Of(panel->ProgressImage())->GetRect().width;
    }

    UI::Panels::BootstrapUIConfig look;
    Orvelle::Core::Ui::UiManager manager;
};

TEST_F(BootstrapPanelTest, TheFillFollowsTheProgressFromAStubToTheFullBar) {
    auto progress = std::make_shared<Orvelle::Core::NotifiedProperty<float>>();
    BootstrapPanel* panel = Show(std::make_shared<UI::Panels::BootstrapUIData>(progress));
    ASSERT_NE(panel, nullptr);
    // The property starts at zero, which still shows a stub of MinSize.
    EXPECT_FLOAT_EQ(FillWidth(panel), 75.0f);
    struct Case {
        float progress;
        float width;
    };
    // The width is not capped at the bar: 1.2 gives 75 + 500 * 1.2 = 675. Going from 1.0 to 0.15
    // also shows that the fill can shrink.
    for (const Case c : {Case{0.5f, 325.0f}, Case{1.0f, 575.0f}, Case{0.15f, 150.0f}, Case{1.2f, 675.0f}}) {
        progress->SetValue(c.progress);
        EXPECT_FLOAT_EQ(FillWidth(panel), c.width) << c.progress;
    }
    // The support button is hidden; its handler opens the support page.
    EXPECT_FALSE(
        panel->GetGameObject()->GetComponentInChildren<Engine::Button>(true)->GetGameObject()->ActiveSelf());
    panel->SupportClick();
    ASSERT_FALSE(Engine::PublisherSdk::Requests().empty());
}

TEST_F(BootstrapPanelTest, ARecordOfAnotherKindCountsAsNone) {
    BootstrapPanel* panel = Show(std::make_shared<OtherData>());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(FillWidth(panel), 75.0f);
    // Without a property to follow, the fill can still be set directly.
    panel->UpdateProgressFill(0.5f);
    EXPECT_FLOAT_EQ(FillWidth(panel), 325.0f);
}

TEST_F(BootstrapPanelTest, ThePanelNoLongerFollowsTheProgressOnceItIsGone) {
    auto progress = std::make_shared<Orvelle::Core::NotifiedProperty<float>>();
    ASSERT_NE(Show(std::make_shared<UI::Panels::BootstrapUIData>(progress)), nullptr);
    manager.HidePanel(GameScenes::BootstrapUI);
    runtime->RunUntil(
        [] { return Engine::SceneManager::Get().GetSceneByName(GameScenes::BootstrapUI) == nullptr; });
    Tick(2);
    // The test still owns the property after the panel is gone, so a subscription left behind
    // would call into a destroyed panel here.
    progress->SetValue(0.75f);
    EXPECT_FALSE(progress->OnValueChanged().HasSubscribers());
}

} // namespace
