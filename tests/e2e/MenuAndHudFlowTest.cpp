#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/Json.h"
#include "framework/ui/buttons/AdsButton.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/extra/ExtraTimePanel.h"
#include "game/ui/panels/GameEquipmentPanel.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/UpgradeMenuPanel.h"
#include "game/ui/stats/StatUpgradeButton.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <typeindex>

using Orvelle::Testing::GameFlowTest;

namespace {

/// The screens around play, driven as a player would: the menu's stat buttons, the first touch,
/// the extra-time offer at the end of the stage timer and the HUD's home button.
class MenuAndHudFlowTest : public GameFlowTest {
protected:
    void StartAtLevel(int levelIndex, int money) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player"))
            << R"({"LevelIndex": )" << levelIndex << R"(, "Money": )" << money << "}";
        Fresh();
        // Every placement has an ad, watched to the end at once.
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = 0;
        sdk.AdDurationMs = 0;
        sdk.Rewarded[Engine::SdkStandInConfig::AnyPlacement] = {};
        Engine::PublisherSdk::UseStandInConfig(sdk);
        Start();
        ASSERT_TRUE(RunStartUp());
        ASSERT_TRUE(runtime->RunUntil(
            [this] { return PanelInited("GameEquipment") && PanelInited("UpgradeMenu"); }, 240));
    }
    static UI::Stats::StatUpgradeButton* ButtonOf(const UI::Panels::UpgradeMenuPanel& menu,
                                                  const std::type_info& stat) {
        for (UI::Stats::StatUpgradeButton* button : menu.UpgradesHUD()->StatButtons()) {
            if (button->StatLevelsConfig() != nullptr && button->StatLevelsConfig()->StatType() == stat) {
                return button;
            }
        }
        return nullptr;
    }
    Core::Entities::Player::PlayerMetaService& Meta() const {
        return Resolve<Core::Entities::Player::PlayerMetaService>();
    }
};

TEST_F(MenuAndHudFlowTest, UpgradesForMoneyAndAnAdThenExtraTimeForAnAdThenHome) {
    // Level 4 is a bonus level: the offers of ads in the menu are open and the stage always
    // offers extra time.
    constexpr int LevelIndex = 3;
    StartAtLevel(LevelIndex, 120);
    auto* menu = FindInScene<UI::Panels::UpgradeMenuPanel>("UpgradeMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->UpgradesHUD()->StatButtons().size(), 5u);

    // Damage costs 50 of the 120: bought for money.
    UI::Stats::StatUpgradeButton* damage = ButtonOf(*menu, typeid(Core::Entities::DamageStat));
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->PriceState(), UI::Stats::ButtonPriceState::Active);
    auto* moneyButton = damage->GetComponent<Orvelle::Core::Ui::SimpleButton>();
    ASSERT_NE(moneyButton, nullptr);
    moneyButton->Press();
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), 70);
    EXPECT_EQ(Meta().GetStat<Core::Entities::DamageStat>()->CurrentLevelIndex(), 0);
    EXPECT_EQ(CountEvents("DamageStat"), 1);

    // With 70 left the most expensive button the player cannot afford (income, 100) is offered
    // for an ad; the watched ad grants its level without payment.
    UI::Stats::StatUpgradeButton* income = ButtonOf(*menu, typeid(Core::Entities::ResourceEarningStat));
    ASSERT_NE(income, nullptr);
    ASSERT_EQ(income->PriceState(), UI::Stats::ButtonPriceState::Ads);
    auto* adButton = income->GetComponent<Orvelle::Core::Ui::AdsButton>();
    ASSERT_NE(adButton, nullptr);
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_upgradeStat"); }, 60));
    adButton->Press();
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return Meta().GetStat<Core::Entities::ResourceEarningStat>()->CurrentLevelIndex() == 0; },
        600));
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), 70);
    EXPECT_EQ(CountEvents("ResourceEarningStat"), 1);

    // The first touch of the stick starts the stage and the menu goes.
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    ASSERT_TRUE(runtime->RunUntil([this] { return !PanelInited("UpgradeMenu"); }, 120));

    // The stage timer runs out: the offer of extra time stands the stage still.
    auto* hud = FindInScene<UI::Panels::GameEquipmentPanel>("GameEquipment");
    ASSERT_NE(hud, nullptr);
    // The HUD's bars show the hero's live stats against the bonus boss's.
    ASSERT_NE(hud->GameBars(), nullptr);
    ASSERT_NE(hud->GameBars()->PlayerGameBar(), nullptr);
    ASSERT_NE(hud->GameBars()->BossGameBar(), nullptr);
    const auto& heroStats = *Meta().Stats().ManualStats;
    EXPECT_EQ(hud->GameBars()->PlayerGameBar()->DamageBar()->ValueText()->GetText(),
              std::to_string(static_cast<int>(heroStats.DamageStat()->RawValue())));
    EXPECT_EQ(hud->GameBars()->PlayerGameBar()->HealthBar()->ValueText()->GetText(),
              std::to_string(static_cast<int>(heroStats.HealthPointsStat()->RawValue())));
    ASSERT_TRUE(runtime->RunUntil([this] { return PanelInited("ExtraTime"); }, 60 * 75));
    EXPECT_EQ(hud->TimerView()->Seconds(), 0);
    auto* offer = FindInScene<UI::Extra::ExtraTimePanel>("ExtraTime");
    ASSERT_NE(offer, nullptr);
    offer->AdsButton()->AdsButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([this] { return !PanelInited("ExtraTime"); }, 600));
    // The timer shows the extra seconds and counts them down; the stage goes on.
    const int extra = static_cast<int>(Meta().AdditionalAdsTimeSeconds());
    EXPECT_GE(hud->TimerView()->Seconds(), extra - 1);
    EXPECT_LE(hud->TimerView()->Seconds(), extra);
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "EquipmentStageScene");

    // Home: the level restarts.
    hud->HomeButton()->Press();
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                   FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene") !=
                       stage &&
                   PanelInited("UpgradeMenu");
        },
        600));
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), LevelIndex);
    EXPECT_EQ(CountEvents("restart_event_" + std::to_string(LevelIndex + 1)), 1);

    // The player file keeps both upgrades and the money left.
    Quit();
    std::ifstream file(FileData("Player"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Engine::Json::Value player = Engine::Json::Parse(text);
    EXPECT_EQ(player["Money"], 70);
    EXPECT_EQ(player["PlayerStats"]["ManualStats"]["DamageStat"]["_currentLevelIndex"], 0);
    EXPECT_EQ(player["PlayerStats"]["MoneyEarning"]["_currentLevelIndex"], 0);
    EXPECT_EQ(player["PlayerStats"]["MovementSpeed"]["_currentLevelIndex"], -1);
}

TEST_F(MenuAndHudFlowTest, HomeOnTheFirstLevelReportsItsRestart) {
    StartAtLevel(0, 0);
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    auto* hud = FindInScene<UI::Panels::GameEquipmentPanel>("GameEquipment");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->HomeButton()->Interactable()) << "hidden until the stage starts";
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    EXPECT_TRUE(hud->HomeButton()->Interactable());
    hud->HomeButton()->Press();
    hud->HomeButton()->Press();
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                   FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene") !=
                       stage &&
                   PanelInited("GameEquipment");
        },
        600));
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 0);
    EXPECT_EQ(CountEvents("restart_event_1"), 1) << "one press only";
}

} // namespace
