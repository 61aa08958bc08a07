/*
 * Tests the menu's tutorial overlay, which dims the menu and lifts one stat button at a time above
 * the dimming. Build creates the menu canvas, the chosen number of buttons, the overlay and the
 * service, and connects them; a test then starts the tutorial and raises the service's steps. Each
 * step moves the lift and the pointing hand to the next button, and the finishing event fades
 * everything out before completion is reported. The tests read the lift orders, the background's
 * alpha and the number of completions.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/support/ExactFrameTest.h"
#include "game/ui/stats/StatUpgradeButton.h"
#include "game/ui/tutorial/TutorialTexts.h"
#include "game/ui/tutorial/upgradestats/TutorialUI.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using UI::Tutorial::UpgradeStats::TutorialUI;

/// The menu's overlay on a canvas sorted at 20, over `count` stat buttons, following a tutorial
/// service whose steps the tests raise.
class UpgradeStatsTutorialUITest : public Orvelle::Testing::ExactFrameTest {
protected:
    // Called by each test instead of a SetUp, because the number of buttons differs. The buttons
    // must exist before Init, which receives the list.
    void Build(int count) {
        Engine::GameObject* menu = Engine::GameObject::CreateWith<Engine::RectTransform>("Menu");
        menu->AddComponent<Engine::Canvas>()->SetSortingOrder(MenuOrder);
        for (int i = 0; i < count; ++i) {
            buttons.push_back(
                Engine::GameObject::CreateWith<Engine::RectTransform>("Stat", menu->GetTransform())
                    ->AddComponent<UI::Stats::StatUpgradeButton>());
        }
        overlay = TutorialUI::Create(menu->GetTransform(), UI::Tutorial::TutorialTexts{});
        onComplete = overlay->OnComplete.Subscribe([this] { ++completed; });
        service =
            Engine::GameObject::Create("TutorialService")->AddComponent<Core::Tutorial::TutorialService>();
        overlay->Init(*service, buttons);
    }
    // One number per button, in button order: 20 for the lifted one and 0 for those at rest, so
    // {0, 20, 0} means the second is lifted.
    [[nodiscard]] std::vector<int> Orders() const {
        std::vector<int> orders;
        for (const auto& lift : overlay->ButtonsState()->Buttons()) {
            orders.push_back(lift->Order());
        }
        return orders;
    }
    [[nodiscard]] float Dim() const { return overlay->Background()->GetColor().a; }

    static constexpr int MenuOrder = 20;
    std::vector<UI::Stats::StatUpgradeButton*> buttons;
    TutorialUI* overlay = nullptr;
    Core::Tutorial::TutorialService* service = nullptr;
    int completed = 0;
    // Holds the completion subscription in the fixture, so it lasts beyond Build for the rest of
    // the test.
    Engine::Subscription onComplete;
};

TEST_F(UpgradeStatsTutorialUITest, TheMenuDimsAndTheButtonsAreLiftedOneAfterAnother) {
    Build(3);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Dim(), 0.0f) << "clear before the tutorial";

    overlay->StartTutorial();
    EXPECT_EQ(Orders(), (std::vector<int>{20, 0, 0}));
    // 16 frames are a quarter of a second, half of the fade, so the alpha must lie strictly
    // between clear and 0.92.
    Tick(16);
    EXPECT_GT(Dim(), 0.0f);
    EXPECT_LT(Dim(), 0.92f);
    Tick(16);
    EXPECT_NEAR(Dim(), 0.92f, 1e-5f) << "dimmed over half a second";
    // The pointer is kept so that the same canvas can be checked again after the lift has moved
    // on.
    Engine::Canvas* first = overlay->ButtonsState()->Buttons()[0]->OwnCanvas();
    EXPECT_TRUE(first->OverrideSorting());
    EXPECT_GT(first->EffectiveSortingOrder(), MenuOrder) << "drawn over the dimming";
    // The hand's position is checked only after a frame has run, here and after the third step.
    Tick();
    EXPECT_EQ(overlay->ButtonsState()->Hand()->Position(), buttons[0]->GetTransform()->Position())
        << "the hand is on the lifted button";

    // Lifting the second button and dropping the first happen together within Raise.
    service->OnSecondStatUpgradeShow.Raise();
    EXPECT_EQ(Orders(), (std::vector<int>{0, 20, 0}));
    EXPECT_FALSE(first->OverrideSorting()) << "back among the menu's items";
    service->OnThirdStatUpgradeShow.Raise();
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 20}));
    Tick();
    EXPECT_EQ(overlay->ButtonsState()->Hand()->Position(), buttons[2]->GetTransform()->Position());

    service->OnUpgradeStatsTutorialFinished.Raise();
    EXPECT_EQ(completed, 0);
    // 64 frames are one second, enough for both fades; completion may not be reported at the
    // moment the event is raised.
    Tick(64);
    EXPECT_EQ(completed, 1) << "once the hint and the dimming have faded";
    EXPECT_EQ(Dim(), 0.0f);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 0}));

    service->OnSecondStatUpgradeShow.Raise();
    // The index stays at 2, the last button lifted, although all orders are already back to 0.
    EXPECT_EQ(overlay->ButtonsState()->CurrentButtonIndex(), 2) << "a finished tutorial follows no step";
}

// With two buttons the third step would need index 2; the index stays at 1 and the second button
// keeps its order of 20.
TEST_F(UpgradeStatsTutorialUITest, AMenuWithFewerButtonsThanStepsKeepsItsLastButtonLifted) {
    Build(2);
    overlay->StartTutorial();
    service->OnSecondStatUpgradeShow.Raise();
    service->OnThirdStatUpgradeShow.Raise();
    EXPECT_EQ(overlay->ButtonsState()->CurrentButtonIndex(), 1);
    EXPECT_EQ(Orders(), (std::vector<int>{0, 20}));
}

// With an empty button list there is nothing to lift or point at, yet starting must work and
// finishing must still report completion exactly once.
TEST_F(UpgradeStatsTutorialUITest, AMenuWithoutButtonsStillEndsTheTutorial) {
    Build(0);
    overlay->StartTutorial();
    service->OnUpgradeStatsTutorialFinished.Raise();
    Tick(64);
    EXPECT_EQ(completed, 1);
}

} // namespace
