/*
 * Exercises the rating panel and the settings panel straight from their scene builders. The tests
 * press stars or call the button handlers, then read the effects from static engine state: the
 * last opened address, the requests recorded by the publisher SDK and the consent flag. As that
 * state outlives a panel, it is reset around each test and, where cases share a test, between
 * them. A panel is destroyed and a tick run before the next one is built.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/Prefs.h"
#include "game/ui/panels/ButtonShake.h"
#include "game/ui/panels/RateUsPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "support/TempDir.h"
#include "support/UiTestHelpers.h"

#include <algorithm>

#include <gtest/gtest.h>

using UI::Panels::RateUsPanel;
using UI::Panels::SettingsPanel;

namespace {

/// A panel scene built alone, initialised without a panel manager.
class RateUsAndSettingsPanelTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Application::SetPersistentDataPath(dir.Path());
        // The store address is built from this identifier, as the rating test expects.
        Engine::Application::SetIdentifier("com.orvelle.arena");
        Engine::Prefs::Reset();
        Engine::PublisherSdk::Reset();
    }
    // The static parts are reset after the base has gone down, so that nothing recorded on the way
    // carries over into the next test.
    void TearDown() override {
        UiTest::TearDown();
        Engine::PublisherSdk::Reset();
        Engine::Prefs::Reset();
        Engine::Application::Reset();
    }

    // Init() is called here because no panel manager does it. The found panel is used unchecked,
    // so BuildScene() must have put one on a root object.
    RateUsPanel* OpenRateUs() {
        RateUsPanel::BuildScene();
        RateUsPanel* panel = Find<RateUsPanel>();
        panel->Init();
        Tick();
        return panel;
    }
    // Looks at the root objects of the active and the persistent scene, not at their children, and
    // returns the first match or null.
    template <class T>
    static T* Find() {
        Engine::SceneManager& scenes = Engine::SceneManager::Get();
        for (Engine::Scene* scene : {scenes.GetActiveScene(), &scenes.PersistentScene()}) {
            for (Engine::GameObject* root :
                 scene != nullptr ? scene->GetRootGameObjects() : std::vector<Engine::GameObject*>{}) {
                // A destroyed object can stay listed until the next tick, so one that is already
                // on its way out is passed over.
                if (T* found = root->GetComponent<T>();
                    found != nullptr && !found->GetGameObject()->IsDestroyRequested()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // Counts just the popup requests whose detail is "0"; other requests to the SDK do not disturb
    // the sums.
    static int RatePopups() {
        const auto& requests = Engine::PublisherSdk::Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.kind == Engine::SdkRequestKind::ShowRateAppPopup && r.detail == "0";
        }));
    }

    Orvelle::Testing::TempDir dir;
};

} // namespace

TEST_F(RateUsAndSettingsPanelTest, OnlyFourOrFiveStarsOpenTheStorePageAndEveryCloseHandsOverToTheSdk) {
    struct Case {
        int stars;
        bool opensStore;
    };
    for (Case c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        // Overwrites the last address, so that a store page opened in an earlier case is not taken
        // for this one's.
        Engine::Application::OpenURL("");
        Engine::PublisherSdk::Reset();
        RateUsPanel* panel = OpenRateUs();
        if (c.stars > 0) {
            // Star n is at index n - 1, so four stars press Stars()[3]. With zero stars nothing is
            // pressed and the rating stays 0.
            panel->Stars()[static_cast<size_t>(c.stars - 1)]->Press();
        }
        EXPECT_EQ(panel->UserRate(), c.stars);
        panel->Rate();
        EXPECT_EQ(Engine::Application::LastOpenedURL(),
                  c.opensStore ? "market://details?id=com.orvelle.arena" : "")
            << c.stars;
        // Rating hands over to the SDK by itself, whether or not the store was opened.
        EXPECT_EQ(RatePopups(), 1) << c.stars;
        // The panel has already handed over in Rate(), so a further close must not ask for a
        // second popup.
        panel->Close();
        EXPECT_EQ(RatePopups(), 1) << "one close per panel";
        Engine::Object::Destroy(panel->GetGameObject());
        // Lets the destruction take effect before the next case builds its panel.
        Tick();
    }
}

TEST_F(RateUsAndSettingsPanelTest, TheRateButtonComesInOnceOnTheFirstStar) {
    RateUsPanel* panel = OpenRateUs();
    EXPECT_FALSE(panel->RateButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->IsRateButtonAvailable());
    // The second star is enough; the button does not wait for a high rating.
    panel->Stars()[1]->Press();
    EXPECT_TRUE(panel->IsRateButtonAvailable());
    EXPECT_TRUE(panel->RateButton()->GetGameObject()->ActiveSelf());
    // The rating follows the last star pressed, so 2, then 1, then 5 ends at 5.
    panel->Stars()[0]->Press();
    panel->Stars()[4]->Press();
    EXPECT_EQ(panel->UserRate(), 5);
    EXPECT_EQ(panel->Stars()[4]->GetComponent<Engine::Image>()->GetSprite().name, "StarActive");
    // Lowering the rating to 1 has to switch the stars above it off again.
    panel->Stars()[0]->Press();
    EXPECT_EQ(panel->Stars()[1]->GetComponent<Engine::Image>()->GetSprite().name, "StarInactive");
}

TEST_F(RateUsAndSettingsPanelTest, TheCrossTakesTouchesOnlyAfterItsDelayAndQuittingHandsOverToo) {
    RateUsPanel* panel = OpenRateUs();
    // While it is still hidden the cross must not catch touches.
    EXPECT_FALSE(panel->CrossImage()->RaycastTarget());
    // Waits for the delay and the fade together, plus a tenth of a second so that the last step
    // has surely run.
    runtime->RunSeconds(panel->delayToShowCrossOnRateUs + panel->crossColorAnimationDuration + 0.1);
    EXPECT_TRUE(panel->CrossImage()->RaycastTarget());
    EXPECT_FLOAT_EQ(panel->CrossImage()->GetColor().a, 1.0f);
    // Quitting with the panel still open counts as a close and hands over once.
    runtime->NotifyQuit();
    EXPECT_EQ(RatePopups(), 1);
}

TEST_F(RateUsAndSettingsPanelTest, ATappedStarGrowsAndStaysGrownUnlessAskedBack) {
    RateUsPanel* panel = OpenRateUs();
    auto* shake = panel->Stars()[2]->GetComponent<UI::Panels::ButtonShake>();
    shake->Shake(false);
    runtime->RunSeconds(0.5);
    EXPECT_NEAR(shake->GetTransform()->LocalScale().x, 1.1f, 1e-4f);
    // Puts the size back by hand, so that the second shake starts ungrown like the first.
    shake->GetTransform()->SetLocalScale({1, 1, 1});
    // With true the star returns to its normal size, where false left it at 1.1.
    shake->Shake(true);
    runtime->RunSeconds(0.7);
    EXPECT_NEAR(shake->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(RateUsAndSettingsPanelTest, WithdrawShowsOnlyWhereConsentAppliesAndSupportNever) {
    for (bool applies : {true, false}) {
        Engine::SdkStandInConfig sdk;
        sdk.ConsentApplicable = applies;
        // Has to be in place before Init(), after which the visibility of the button is checked.
        Engine::PublisherSdk::UseStandInConfig(sdk);
        SettingsPanel::BuildScene();
        SettingsPanel* panel = Find<SettingsPanel>();
        panel->Init();
        EXPECT_EQ(panel->WithdrawButton()->GetGameObject()->ActiveSelf(), applies);
        EXPECT_FALSE(panel->SupportButton()->GetGameObject()->ActiveSelf());
        // Calls both handlers directly, so they run in the round with the hidden withdraw button
        // too.
        panel->WithDrawButtonClick();
        panel->SupportButtonClick();
        Engine::Object::Destroy(panel->GetGameObject());
        Tick();
    }
    // Checked once after both rounds: the withdrawal is still in force when the last panel is
    // gone.
    EXPECT_TRUE(Engine::PublisherSdk::IsConsentWithdrawn());
}
