/*
 * Tests a footer of tab buttons in which selecting one button shows its tab and hides the others.
 * Each test adds its buttons with AddButton, which builds the button, its view and a counting tab
 * and registers the pair with the footer, and then calls the footer's Init. After that, selection
 * is driven through the footer, the button or an engine press, and is checked by button state, tab
 * visibility, the number of tab Inits and the outline's alpha. The fade checks depend on how many
 * frames have been run.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tabs/ScreenTab.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabButtonsInitialisations.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace UI::Tabs;

/// A screen tab that counts how often it was prepared.
class CountingTab final : public ScreenTab {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

/// A footer of buttons over counting tabs.
class TabButtonsTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        footer = Engine::GameObject::CreateWith<Engine::RectTransform>("Footer")
                     ->AddComponent<TabButtonsInitialisations>();
    }
    // Hands the new tab back through `tab` and leaves the new outline and icon in the fixture's
    // members. The next call overwrites those two, so a test that needs an earlier button's image
    // must save it first.
    template <class TButton>
    TButton* AddButton(CountingTab** tab) {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Button");
        auto* engineButton = object->AddComponent<Engine::Button>();
        outline = Engine::GameObject::CreateWith<Engine::RectTransform>("Outline", object->GetTransform())
                      ->AddComponent<Engine::Image>();
        // Half transparent on purpose: it differs from both 0 (hidden) and 1 (faded in), so a test
        // can tell an outline nobody touched.
        outline->SetAlpha(0.5f);
        icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", object->GetTransform())
                   ->AddComponent<Engine::Image>();
        icon->SetSprite(std::string_view{});
        auto* view = object->AddComponent<TabButtonView>();
        // "Lock" is the sprite name that the locked button's test later expects on the icon.
        view->SetViews(icon, nullptr, "Lock", outline);
        auto* button = object->AddComponent<TButton>();
        button->SetViews(engineButton, view);
        *tab = Engine::GameObject::CreateWith<Engine::RectTransform>("Tab")->AddComponent<CountingTab>();
        footer->Add(button, *tab);
        return button;
    }
    [[nodiscard]] static bool Shown(const ScreenTab* tab) { return tab->GetGameObject()->ActiveSelf(); }

    TabButtonsInitialisations* footer = nullptr;
    Engine::Image* outline = nullptr;
    Engine::Image* icon = nullptr;
};

TEST_F(TabButtonsTest, TheHomeButtonIsSelectedAtStartAndShowsOnlyItsTab) {
    CountingTab* heroesTab = nullptr;
    CountingTab* homeTab = nullptr;
    // The heroes button is added first, so the home button's selection at Init cannot come from
    // its place in the footer.
    auto* heroes = AddButton<CharactersTabButton>(&heroesTab);
    auto* home = AddButton<HomeTabButton>(&homeTab);
    footer->Init(nullptr);
    EXPECT_EQ(home->State(), TabButtonState::Selected);
    EXPECT_EQ(heroes->State(), TabButtonState::NonSelected);
    EXPECT_TRUE(Shown(homeTab));
    EXPECT_FALSE(Shown(heroesTab));
    EXPECT_EQ(homeTab->inits, 1);

    footer->ShowHeroes();
    EXPECT_EQ(heroes->State(), TabButtonState::Selected);
    EXPECT_EQ(home->State(), TabButtonState::NonSelected);
    EXPECT_TRUE(Shown(heroesTab));
    EXPECT_FALSE(Shown(homeTab));
}

TEST_F(TabButtonsTest, AFooterWithoutAHomeButtonShowsNoTabAtStart) {
    CountingTab* heroesTab = nullptr;
    AddButton<CharactersTabButton>(&heroesTab);
    footer->Init(nullptr);
    // The tab's Init count shows it: with only a heroes button, nothing was prepared at start.
    EXPECT_EQ(heroesTab->inits, 0);
}

TEST_F(TabButtonsTest, ClickingTheSelectedButtonRebuildsItsTabWithoutFadingAgain) {
    CountingTab* homeTab = nullptr;
    auto* home = AddButton<HomeTabButton>(&homeTab);
    footer->Init(nullptr);
    Tick(30);
    EXPECT_FLOAT_EQ(outline->GetColor().a, 0.5f) << "the first selection leaves the authored look";
    // Selecting again calls the tab's Init a second time, hence a count of 2, while the outline
    // must still have its authored 0.5 after another 30 frames.
    home->Select();
    Tick(30);
    EXPECT_EQ(homeTab->inits, 2);
    EXPECT_FLOAT_EQ(outline->GetColor().a, 0.5f);
}

TEST_F(TabButtonsTest, ALockedButtonShowsTheLockAndNeverItsTab) {
    CountingTab* homeTab = nullptr;
    CountingTab* lockedTab = nullptr;
    AddButton<HomeTabButton>(&homeTab);
    auto* locked = AddButton<LockedTabButton>(&lockedTab);
    footer->Init(nullptr);
    Tick(2);
    EXPECT_EQ(locked->State(), TabButtonState::Locked);
    // `icon` and `outline` belong to the locked button here, because it was the last one added.
    EXPECT_EQ(icon->GetSprite().name, "Lock");
    EXPECT_FLOAT_EQ(outline->GetColor().a, 0.0f);
    // Both ways in are tried, the direct call and a press of the engine button; neither may
    // prepare the tab or change the state.
    locked->Select();
    locked->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(lockedTab->inits, 0);
    EXPECT_EQ(locked->State(), TabButtonState::Locked);
    EXPECT_TRUE(Shown(homeTab));
}

TEST_F(TabButtonsTest, ASelectedButtonsOutlineFadesInAfterItsDelayAndTheOthersVanishAtOnce) {
    CountingTab* homeTab = nullptr;
    CountingTab* heroesTab = nullptr;
    auto* home = AddButton<HomeTabButton>(&homeTab);
    // Saved before the next AddButton replaces the fixture's outline.
    Engine::Image* homeOutline = outline;
    auto* heroes = AddButton<CharactersTabButton>(&heroesTab);
    Engine::Image* heroesOutline = outline;
    footer->Init(nullptr);
    Tick(2);
    EXPECT_FLOAT_EQ(heroesOutline->GetColor().a, 0.0f);
    heroes->Select();
    // A single frame is enough for the outline of the button that lost the selection to reach 0.
    Tick(1);
    EXPECT_FLOAT_EQ(homeOutline->GetColor().a, 0.0f) << "the hide fade takes no time";
    // With the frame above this makes 11 frames since the selection, and the new outline must not
    // have started to show.
    Tick(10); // 0.18 s: still in the delay
    EXPECT_FLOAT_EQ(heroesOutline->GetColor().a, 0.0f);
    Tick(30); // past 0.35 s
    // The fade ends fully opaque, not at the authored 0.5 that the first selection leaves alone.
    EXPECT_FLOAT_EQ(heroesOutline->GetColor().a, 1.0f);
    (void)home;
}

} // namespace
