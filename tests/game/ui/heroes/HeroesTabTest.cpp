#include "game/ui/heroes/HeroesTab.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/services/AdOutcome.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/AdsButton.h"
#include "framework/ui/buttons/ButtonControllerBase.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/Wallet.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/support/ShellTest.h"
#include "game/support/TestAssets.h"
#include "game/ui/stats/StatUpButtonAnimation.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using Core::Heroes::CharacterInformationContainer;
using UI::Heroes::HeroButton;
using UI::Stats::ButtonPriceState;

namespace {

/// The heroes tab over seven heroes, all open but the last (level 9): the starting hero, one for
/// 300 money, an ad hero for 3 tickets, one for 5000 money, three more for 100 and, on the second
/// page, the locked one. Interstitials and rewarded ads are there and end on the next frame.
class HeroesTabTest : public Orvelle::Testing::EngineTest {
protected:
    // The order matters: global state is reset first, the ad behaviour is set before the SDK
    // initializes, assets are written before they load, and the services are bound before the tab
    // is created from the container.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::Prefs::Reset();
        Engine::PublisherSdk::Reset();
        Core::Ads::NimbraAdsManager::Reset();
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = 0;
        sdk.AdDurationMs = 0;
        sdk.Interstitial["*"] = Engine::AdPlacementConfig{};
        // This entry gives the placement used before a pick its own behaviour, beside the "*"
        // entry for the others. A derived fixture can therefore change the outcome of that one ad.
        sdk.Interstitial["ad_interstitial_selectCharacter"] = selectInterstitial;
        sdk.Rewarded["*"] = Engine::AdPlacementConfig{};
        Engine::PublisherSdk::UseStandInConfig(sdk);
        Engine::PublisherSdk::Initialize({"orvelle"});
        Engine::PublisherSdk::SetRateAppPopupShown(true);

        using Engine::Json::Value;
        struct Hero {
            int price;
            bool ads;
            int level;
        };
        // The place in this array becomes the hero's ID. Against a wallet of 300 money and 2
        // tickets, hero 1 costs exactly what is there, hero 2 is one ticket short and hero 3 is
        // far out of reach, so the first page covers each price state an open hero can show at the
        // start.
        const Hero heroes[] = {{0, false, 0},   {300, false, 0}, {3, true, 0},   {5000, false, 0},
                               {100, false, 0}, {100, false, 0}, {100, false, 9}};
        Value infos = Value::array();
        for (size_t i = 0; i < std::size(heroes); ++i) {
            const std::string name = "H" + std::to_string(i);
            // Models alternate by index, so heroes 0 and 1 differ and a preview that failed to
            // change after a pick would be noticed.
            assets.Write(
                "heroes", name,
                Value::object({{"_isAdsCharacter", heroes[i].ads},
                               {"_skinCharacter", i % 2 == 0 ? "WardenModel" : "MysticModel"},
                               {"_characterContextInfo", Value::object({{"Name", "Hero" + std::to_string(i)},
                                                                        {"Price", heroes[i].price},
                                                                        {"Icon", "hero_warden"}})}}));
            infos.push_back(
                Value::object({{"CharacterConfig", name}, {"RequirementLevel", heroes[i].level}}));
        }
        assets.Write("hero-rosters", "Roster", Value::object({{"_openCharacterInfos", infos}}));
        // The looks as authored, with their sprites.
        for (auto [kind, name] :
             {std::pair{"hero-button-views", "HeroButton"},
              std::pair{"hero-buy-button-views", "HeroBuyButton"}, std::pair{"sprites", "Heroes"}}) {
            // The authored files are copied in unchanged, because the tests compare sprite names
            // and alphas with the looks the game really uses.
            std::ifstream file(Orvelle::Testing::AuthoredConfig() / kind / (std::string(name) + ".json"));
            assets.Write(kind, name,
                         Engine::Json::Parse(std::string((std::istreambuf_iterator<char>(file)),
                                                         std::istreambuf_iterator<char>())));
        }
        assets.Load();
        Engine::SpriteLibrary::Load(assets.Assets());

        auto& container = Engine::DiContainer::Application();
        Core::Templates::RegisterGameTemplates(templates);
        container.Bind<Engine::ObjectTemplates>().FromInstance(templates);
        wallet = std::make_shared<Core::Meta::Wallet>(300, 2);
        container.Bind<Core::Meta::Wallet>().FromInstance(wallet);
        // The roster and the container get the same wallet object, so a purchase made through the
        // tab shows in the balance the tests read.
        roster = std::make_shared<Core::Heroes::SwitchCharacterService>(
            assets.Assets().Get<Core::Heroes::CharactersData>("Roster"));
        roster->Construct(*wallet);
        container.Bind<Core::Heroes::SwitchCharacterService>().FromInstance(roster);

        Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Menu");
        canvas->AddComponent<Engine::Canvas>();
        tab = UI::Heroes::HeroesTab::Create(Engine::RectTransform::Of(canvas), container, assets.Assets());
        // Counts finished picks. Pick waits for this number to grow, and tests compare it to show
        // that one tap did not count twice.
        clicked = roster->Clicked.Subscribe([this](const CharacterInformationContainer&) { ++clicks; });
        tab->Init();
        tab->Enable();
        Tick();     // the page arrows listen from their first frame
        clicks = 0; // opening the tab shows the selected hero once
    }
    // The click handler captures this fixture, so its subscription goes first. The global services
    // are then reset so that nothing carries over to the next test, and the base class tears down
    // last, the reverse of SetUp.
    void TearDown() override {
        clicked.Reset();
        Engine::PublisherSdk::Reset();
        Engine::Prefs::Reset();
        Engine::Application::Reset();
        Engine::SpriteLibrary::Clear();
        EngineTest::TearDown();
    }

    // The index is a place on the visible page, from 0 to 5, and not a hero ID. The slots are
    // reused when the page turns: slot 0 shows hero 0 on the first page and hero 6 on the second.
    [[nodiscard]] HeroButton* Slot(int index) const {
        return tab->ButtonsManager()->HeroButtons()[static_cast<size_t>(index)].Get();
    }
    // Hidden slots are left out, so the length of the result is also the number of heroes on the
    // page.
    [[nodiscard]] std::vector<ButtonPriceState> States() const {
        std::vector<ButtonPriceState> states;
        for (const auto& slot : tab->ButtonsManager()->HeroButtons()) {
            if (slot.Get()->GetGameObject()->ActiveSelf()) {
                states.push_back(slot.Get()->PriceState());
            }
        }
        return states;
    }
    /// Taps the slot as a finger would, and waits for the interstitial to close on the pick.
    void Pick(int index) {
        // The component is looked up on each call because a slot showing a locked hero has none. A
        // failed ASSERT here leaves this helper alone, and the calling test goes on.
        auto* button = Slot(index)->GetGameObject()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>();
        ASSERT_NE(button, nullptr) << "slot " << index << " takes no tap";
        const int before = clicks;
        button->Press();
        // The pick arrives some frames after the press, once the interstitial is over; the limit
        // of 600 frames turns a pick that never arrives into a failure and not an endless wait.
        ASSERT_TRUE(runtime->RunUntil([&] { return clicks > before; }, 600));
    }
    void PressBuy() {
        Tick(); // a finger comes down on a later frame
        auto* button =
            tab->BuyButton()->GetGameObject()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>();
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    [[nodiscard]] Engine::GameObject* Part(int slot, const std::string& path) const {
        return Slot(slot)->GetTransform()->Find(path)->GetGameObject();
    }
    // Takes a hero ID, which is the hero's place in the roster whatever page is showing, so it
    // must not be mixed up with the index Slot takes.
    [[nodiscard]] const CharacterInformationContainer& Hero(int id) const {
        return roster->CharacterInformationContainers()[static_cast<size_t>(id)];
    }

    /// How the interstitial before each pick behaves.
    Engine::AdPlacementConfig selectInterstitial;
    Orvelle::Testing::TempFolder folder;
    Orvelle::Testing::TestAssets assets;
    Engine::ObjectTemplates templates;
    std::shared_ptr<Core::Meta::Wallet> wallet;
    std::shared_ptr<Core::Heroes::SwitchCharacterService> roster;
    UI::Heroes::HeroesTab* tab = nullptr;
    Engine::Subscription clicked;
    int clicks = 0;
};

TEST_F(HeroesTabTest, EachSlotShowsWhatItsHeroCostsAndWhetherTheWalletCanPay) {
    // In order: hero 0 is free and owned, 300 covers 300, 2 tickets fall short of 3 so an ad is
    // offered, 300 does not cover 5000, and two heroes cost 100. The seventh hero is on the other
    // page and not in the list.
    EXPECT_EQ(States(),
              (std::vector<ButtonPriceState>{ButtonPriceState::Opened, ButtonPriceState::Money,
                                             ButtonPriceState::Ads, ButtonPriceState::NotEnoughMoney,
                                             ButtonPriceState::Money, ButtonPriceState::Money}));
    EXPECT_EQ(Slot(0)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    // Tickets equal to the price are enough: the ad hero is a ticket purchase now.
    wallet->AddRewardTickets(1);
    // The slot is read after Init has built the page again with the third ticket in the wallet; 3
    // tickets against a price of 3 count as enough.
    tab->Init();
    EXPECT_EQ(Slot(2)->PriceState(), ButtonPriceState::Ticket);
    // The selected hero's buy button is hidden: it is owned.
    EXPECT_FALSE(tab->BuyButton()->GetGameObject()->ActiveSelf());
}

TEST_F(HeroesTabTest, SevenHeroesMakeTwoPagesAndALockedHeroTakesNoTap) {
    auto* pagination = tab->ButtonsManager()->GetPagination();
    // Page indices start at 0, so seven heroes in six slots end at index 1, with a single hero on
    // that page.
    EXPECT_EQ(pagination->MaxPageIndex(), 1);
    pagination->SetNextPage();
    EXPECT_EQ(States(), std::vector<ButtonPriceState>{ButtonPriceState::Locked});
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(Slot(i)->GetGameObject()->ActiveSelf()) << i;
    }
    // The same slot took taps on the first page, so turning to a locked hero has to take its
    // button component away, not just change its look.
    EXPECT_EQ(Slot(0)->GetGameObject()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>(), nullptr);
    Engine::GameObject* lock = Slot(0)->GetTransform()->Find("Lock")->GetGameObject();
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_EQ(lock->GetTransform()->Find("Level")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "9");
}

TEST_F(HeroesTabTest, APickRunsAfterTheInterstitialOnceAndOnlyPreviewsAHeroNotOwned) {
    Pick(1);
    // The extra frames give a second, late click time to arrive before the count is compared.
    runtime->RunFrames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Slot(1)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    EXPECT_EQ(Slot(0)->GetSelectionState(), UI::Heroes::SelectionState::Deselected);
    // Two kinds of selection part here: the slot marks hero 1 as picked, while the roster keeps
    // hero 0 as the character in use until hero 1 is owned.
    EXPECT_EQ(roster->SelectedCharacter().ID, 0);
    EXPECT_EQ(tab->BuyButton()->State(), ButtonPriceState::Money);
    EXPECT_TRUE(tab->BuyButton()->GetGameObject()->ActiveSelf());
    // The preview shows the hero picked.
    Tick();
    // Hero 1 has an odd index and so uses MysticModel, while the hero shown at opening uses
    // WardenModel.
    EXPECT_EQ(tab->Preview()
                  ->PreviewRig()
                  ->GetComponentInChildren<Core::Heroes::CharacterSkinModelView>()
                  ->GetGameObject()
                  ->Name(),
              "MysticModel");
}

TEST_F(HeroesTabTest, ThePickedMarkFollowsTheHeroAcrossPages) {
    Pick(1);
    auto* pagination = tab->ButtonsManager()->GetPagination();
    pagination->SetNextPage();
    // The slots are shared between pages, so a mark tied to the slot would still show here on slot
    // 1. It has to be worked out again from the hero for each page.
    EXPECT_EQ(Slot(0)->GetSelectionState(), UI::Heroes::SelectionState::Deselected);
    EXPECT_EQ(Slot(1)->GetSelectionState(), UI::Heroes::SelectionState::Deselected);
    pagination->SetPreviousPage();
    EXPECT_EQ(Slot(1)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    // Opened again on the second page, the tab still shows the hero picked on the first.
    pagination->SetNextPage();
    tab->Init();
    // The buy button keeps hero 1 although that hero has no slot on the page showing, so Init must
    // not fall back to the heroes of the visible page.
    EXPECT_EQ(tab->BuyButton()->Container().ID, 1);
}

TEST_F(HeroesTabTest, BuyingForMoneyTakesThePriceSelectsTheHeroAndRebuildsThePage) {
    Pick(1);
    PressBuy();
    // No frame passes between the press and these checks, so payment, selection and the new page
    // are all done within the press itself. 300 - 300 leaves 0, which is why hero 4 at 100 turns
    // to NotEnoughMoney below.
    EXPECT_EQ(wallet->Money().Value(), 0);
    EXPECT_TRUE(Hero(1).IsBought);
    EXPECT_EQ(roster->SelectedCharacter().ID, 1);
    EXPECT_EQ(Slot(1)->PriceState(), ButtonPriceState::Opened);
    EXPECT_EQ(Slot(1)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    // The others the wallet can no longer pay for say so.
    EXPECT_EQ(Slot(4)->PriceState(), ButtonPriceState::NotEnoughMoney);
    EXPECT_FALSE(tab->BuyButton()->GetGameObject()->ActiveSelf());
}

TEST_F(HeroesTabTest, APriceTheWalletCannotPayTakesNothing) {
    Pick(3);
    EXPECT_EQ(tab->BuyButton()->State(), ButtonPriceState::NotEnoughMoney);
    // The button can still be pressed in this state; the refusal happens in the purchase, which
    // logs a line and leaves money and ownership as they were.
    PressBuy();
    EXPECT_EQ(wallet->Money().Value(), 300);
    EXPECT_FALSE(Hero(3).IsBought);
    EXPECT_TRUE(log.Contains("No cash, pay to win"));
}

TEST_F(HeroesTabTest, AnAdHeroIsBoughtWithTicketsOrWithAnAdWatchedToTheEnd) {
    Pick(2);
    ASSERT_EQ(tab->BuyButton()->State(), ButtonPriceState::Ads);
    auto* ads = tab->BuyButton()->GetGameObject()->GetComponent<Orvelle::Core::Ui::AdsButton>();
    ASSERT_NE(ads, nullptr);
    // The ad button must report Ready before it is pressed, and the hero becomes owned on a later
    // frame, when the ad has ended. Both waits are needed, unlike in the money purchase.
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return ads->CurrentState() == Orvelle::Core::Ui::AdsButton::AdsState::Ready; }, 600));
    ads->Press();
    ASSERT_TRUE(runtime->RunUntil([&] { return Hero(2).IsBought; }, 600));
    // The two tickets are still there: an ad watched replaces the ticket price and does not lower
    // it.
    EXPECT_EQ(wallet->RewardTickets().Value(), 2);
    EXPECT_EQ(roster->SelectedCharacter().ID, 2);
    EXPECT_EQ(Slot(2)->PriceState(), ButtonPriceState::Opened);
}

TEST_F(HeroesTabTest, WithTicketsEnoughAnAdHeroIsBoughtForTickets) {
    wallet->AddRewardTickets(1);
    // Init comes after the ticket is added, so the pick finds the hero in the Ticket state and not
    // in Ads. The purchase then takes 3 - 3 = 0 tickets and leaves the money alone.
    tab->Init();
    Pick(2);
    ASSERT_EQ(tab->BuyButton()->State(), ButtonPriceState::Ticket);
    PressBuy();
    EXPECT_EQ(wallet->RewardTickets().Value(), 0);
    EXPECT_EQ(wallet->Money().Value(), 300);
    EXPECT_TRUE(Hero(2).IsBought);
}

TEST_F(HeroesTabTest, EachStateHasItsLook) {
    // One row for each look on the first page. A null priceBackground means that part is hidden,
    // and its children are then not examined; a null priceText skips the check of the price's
    // wording.
    struct Look {
        int slot;
        const char* background;
        float iconAlpha;
        const char* priceBackground; // null: hidden
        bool adText;
        const char* priceText;
    };
    // Slot 0 is the selected hero: the selected background over its own.
    const Look looks[] = {
        {0, "hero_button_active", 1.0f, nullptr, false, nullptr},
        {1, "hero_button_nonActive", 1.0f, "hero_price_active", false, "dollars"},
        {2, "hero_button_active", 1.0f, "hero_price_active", true, nullptr},
        {3, "hero_button_nonActive", 1.0f, "hero_price_nonActive", false, "dollars_nonActive"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.slot);
        EXPECT_EQ(Slot(look.slot)->GetGameObject()->GetComponent<Engine::Image>()->GetSprite().name,
                  look.background);
        EXPECT_FLOAT_EQ(Part(look.slot, "Icon")->GetComponent<Engine::Image>()->GetColor().a, look.iconAlpha);
        Engine::GameObject* priceBackground = Part(look.slot, "PriceBackground");
        EXPECT_EQ(priceBackground->ActiveSelf(), look.priceBackground != nullptr);
        if (look.priceBackground != nullptr) {
            EXPECT_EQ(priceBackground->GetComponent<Engine::Image>()->GetSprite().name, look.priceBackground);
            EXPECT_EQ(Part(look.slot, "PriceBackground/AdsText")->ActiveSelf(), look.adText);
            EXPECT_EQ(Part(look.slot, "PriceBackground/Price")->ActiveSelf(), !look.adText);
        }
        if (look.priceText != nullptr) {
            const std::string text =
                Part(look.slot, "PriceBackground/Price")->GetComponent<Engine::Text>()->GetText();
            EXPECT_NE(text.find(std::to_string(Hero(look.slot).CharacterContextInfo.Price)),
                      std::string::npos)
                << text;
            // The closing bracket is part of the search, because "name=dollars" alone would also
            // match "name=dollars_nonActive" and the two looks could not be told apart.
            EXPECT_NE(text.find(std::string("name=") + look.priceText + ">"), std::string::npos) << text;
        }
        EXPECT_FALSE(Part(look.slot, "Lock")->ActiveSelf());
    }
    // Picked, a hero not owned takes the selected background; the hero left goes back to its own.
    Pick(3);
    EXPECT_EQ(Slot(3)->GetGameObject()->GetComponent<Engine::Image>()->GetSprite().name,
              "hero_button_active");
    // Hero 0's own background could not be seen in the table above, where it was covered by the
    // selected one. It shows now that the mark has moved to slot 3.
    EXPECT_EQ(Slot(0)->GetGameObject()->GetComponent<Engine::Image>()->GetSprite().name,
              "hero_button_nonActive");
    // The locked hero: its lock, the locked background, a faded icon, no price.
    tab->ButtonsManager()->GetPagination()->SetNextPage();
    EXPECT_EQ(Slot(0)->GetGameObject()->GetComponent<Engine::Image>()->GetSprite().name,
              "hero_button_locked");
    EXPECT_FLOAT_EQ(Part(0, "Icon")->GetComponent<Engine::Image>()->GetColor().a, 0.2f);
    EXPECT_FALSE(Part(0, "PriceBackground")->ActiveSelf());
    EXPECT_TRUE(Part(0, "Lock")->ActiveSelf());
    // Slot 0 holds the locked hero and has its animation switched off. Slot 1 is hidden on this
    // page but its animation stays on, so hiding a slot is not what disables it.
    EXPECT_FALSE(Slot(0)->GetGameObject()->GetComponent<UI::Stats::StatUpButtonAnimation>()->Enabled());
    EXPECT_TRUE(Slot(1)->GetGameObject()->GetComponent<UI::Stats::StatUpButtonAnimation>()->Enabled());
}

TEST_F(HeroesTabTest, TheBuyButtonLogsStatesItHasNoLookFor) {
    for (ButtonPriceState state :
         {ButtonPriceState::None, ButtonPriceState::Active, ButtonPriceState::NonActive}) {
        // Init is called directly with these states, as none of the heroes above leads to them. An
        // unsupported state must leave a log line and not throw.
        tab->BuyButton()->Init(Hero(1), state);
    }
    EXPECT_TRUE(log.Contains("No exist button for None"));
    EXPECT_TRUE(log.Contains("No exist button for Active"));
    EXPECT_TRUE(log.Contains("No exist button for NonActive"));
}

TEST_F(HeroesTabTest, BackRunsTheMenuInterstitialThenTheTabHides) {
    tab->Back();
    ASSERT_TRUE(runtime->RunUntil([&] { return !tab->GetGameObject()->ActiveSelf(); }, 600));
    const auto& requests = Engine::PublisherSdk::Requests();
    ASSERT_FALSE(requests.empty());
    // The last request is compared, since earlier ones may have been made by the tab before Back
    // was called.
    EXPECT_EQ(requests.back().detail, "ad_interstitial_menu");
}

/// The interstitial before a pick, whatever becomes of it, lets the pick through exactly once.
class HeroesTabInterstitialTest : public HeroesTabTest,
                                  public ::testing::WithParamInterface<Engine::AdPlacementConfig> {
protected:
    // The parameter must be stored before the base SetUp, which copies selectInterstitial into the
    // SDK configuration and then initializes the SDK; set afterwards, it would have no effect.
    void SetUp() override {
        selectInterstitial = GetParam();
        HeroesTabTest::SetUp();
    }
};

TEST_P(HeroesTabInterstitialTest, APickOfAnOwnedHeroSelectsItOnceTheInterstitialIsOver) {
    // Hero 4 is made owned while hero 0 stays in use, and Init lets the slots take that in.
    // Setting clicks to 0 then drops whatever these steps counted.
    roster->ForceBuyCharacter(4);
    roster->SelectCharacter(0);
    tab->Init();
    clicks = 0;
    Pick(4);
    EXPECT_EQ(roster->SelectedCharacter().ID, 4);
    // The pick may be counted while the ad is still showing, so the test waits for it to close and
    // then runs five more frames, in which a second callback would raise the count to 2.
    ASSERT_TRUE(runtime->RunUntil([] { return !Engine::PublisherSdk::CurrentAd().has_value(); }, 600));
    runtime->RunFrames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Slot(4)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    EXPECT_EQ(Slot(0)->GetSelectionState(), UI::Heroes::SelectionState::Deselected);
    // Selected per hero: the hero keeps it on its next showing, the slot it was on does not.
    tab->Init();
    EXPECT_TRUE(Hero(4).IsSelected);
    EXPECT_FALSE(Hero(0).IsSelected);
    EXPECT_EQ(Slot(4)->GetSelectionState(), UI::Heroes::SelectionState::Selected);
    const auto& requests = Engine::PublisherSdk::Requests();
    // With ads available the placement is asked for exactly once whatever the outcome; without
    // them no request is made, and the pick still goes through.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const Engine::SdkRequest& request) {
                                return request.detail == "ad_interstitial_selectCharacter";
                            }),
              GetParam().HasAds ? 1 : 0);
}

Engine::AdPlacementConfig Outcome(Engine::AdOutcome outcome) {
    Engine::AdPlacementConfig config;
    config.Outcomes = {outcome};
    return config;
}

Engine::AdPlacementConfig NoAds() {
    Engine::AdPlacementConfig config;
    config.HasAds = false;
    return config;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HeroesTabInterstitialTest,
                         ::testing::Values(Outcome(Engine::AdOutcome::Watched),
                                           Outcome(Engine::AdOutcome::ClosedEarly),
                                           Outcome(Engine::AdOutcome::Failed), NoAds()),
                         [](const ::testing::TestParamInfo<Engine::AdPlacementConfig>& info) {
                             // HasAds is looked at first because NoAds sets no outcome, so there
                             // may be no first element to name. GoogleTest needs each name in the
                             // suite to be different.
                             if (!info.param.HasAds) {
                                 return std::string("Unavailable");
                             }
                             return std::string(Engine::AdOutcomeName(info.param.Outcomes[0]));
                         });

/// The heroes of the game's roster, in the order the tab shows them.
TEST(AuthoredHeroesTest, LaterHeroesCostMoreInTheirCurrencyAndTheFirstIsFree) {
    auto assets = Core::Bootstrap::GameApplication::LoadAssets(Orvelle::Testing::AuthoredConfig());
    const Core::Heroes::SwitchCharacterService roster(assets->Get<Core::Heroes::CharactersData>("Roster"));
    const auto& heroes = roster.CharacterInformationContainers();
    // Stops the test on a shorter roster, so front() is valid and the loop below compares at least
    // one hero.
    ASSERT_GE(heroes.size(), 2u);
    EXPECT_EQ(heroes.front().CharacterContextInfo.Price, 0);
    int money = 0;
    int tickets = 0;
    for (size_t i = 1; i < heroes.size(); ++i) {
        // The reference picks the running price of the hero's own currency, so tickets are never
        // compared with money. Both start at 0, which makes each later hero cost at least
        // something. Prices of 300 money, 3 tickets and 5000 money pass, while 100 money after
        // 5000 would fail.
        int& last = heroes[i].IsAdsCharacter ? tickets : money;
        EXPECT_GT(heroes[i].CharacterContextInfo.Price, last) << heroes[i].NameContainer;
        last = heroes[i].CharacterContextInfo.Price;
        // Levels are compared with the hero just before, whatever its currency, and may stay
        // equal.
        EXPECT_GE(heroes[i].RequirementLevel, heroes[i - 1].RequirementLevel);
    }
}

/// The tab's looks name every sprite and keep the icon alphas within 0 to 1.
TEST(AuthoredHeroesTest, BrokenLooksAreRefusedNamingTheAssetAndTheField) {
    using Engine::Json::Value;
    struct Case {
        const char* kind;
        Value json;
        std::string problem;
    };
    const Case cases[] = {
        {"hero-button-views",
         Value::object({{"ActiveBackground", "a"},
                        {"NonActiveBackground", "b"},
                        {"ActivePriceBackground", "d"},
                        {"NonActivePriceBackground", "e"}}),
         "hero-button-views/Looks: LockedBackground: must name a sprite"},
        {"hero-button-views",
         Value::object({{"ActiveBackground", "a"},
                        {"NonActiveBackground", "b"},
                        {"LockedBackground", "c"},
                        {"ActivePriceBackground", "d"},
                        {"NonActivePriceBackground", "e"},
                        {"NonActiveIconAlfa", 1.5}}),
         "hero-button-views/Looks: NonActiveIconAlfa: must be from 0 to 1, found 1.5"},
        {"hero-buy-button-views", Value::object({{"ActiveBackground", "a"}}),
         "hero-buy-button-views/Looks: NonActiveBackground: must name a sprite"},
    };
    for (const Case& c : cases) {
        // New assets for each case keep the faulty file of one case from adding problems to the
        // next.
        Orvelle::Testing::TestAssets assets;
        assets.WriteRoad("BB");
        assets.Write(c.kind, "Looks", c.json);
        try {
            assets.Load(true);
            ADD_FAILURE() << c.problem << " was accepted";
        } catch (const Engine::AssetError& error) {
            bool found = false;
            for (const std::string& line : error.Problems()) {
                // The whole line must match, but it may stand among others, since one faulty file
                // can report several problems.
                found |= line == c.problem;
            }
            EXPECT_TRUE(found) << c.problem << "\ngot:\n" << error.what();
        }
    }
    // A value of the wrong type names the file and the field too.
    Orvelle::Testing::TestAssets assets;
    // Here the value is text where a number belongs. The wording is left open: the message has to
    // contain the file's name and the field's name, and the rest may change.
    assets.Write("hero-button-views", "Looks", Value::object({{"ActiveIconAlfa", "full"}}));
    try {
        assets.Load();
        ADD_FAILURE() << "a text alpha was accepted";
    } catch (const Engine::AssetError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("Looks"), std::string::npos) << what;
        EXPECT_NE(what.find("ActiveIconAlfa"), std::string::npos) << what;
    }
}

} // namespace
