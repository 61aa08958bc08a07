#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/extra/ExtraHitPanel.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

using Orvelle::Testing::GameFlowTest;

namespace {

struct BonusCase {
    const char* name;
    /// The hero's stats when the stage starts.
    int damage;
    int health;
    bool wins;
};

/// The first bonus level (level 4, the troll's treasure: 400 health, 2 money per health point)
/// from the equipping stage through the fight: every hit sprays coins into the HUD's wallet, and
/// the fight opens "AfterLevelReward" with the money for the health removed, won or lost.
class BonusFlow : public GameFlowTest {
protected:
    /// From a fresh start on level 4 to its fight, with the hero's stats set as the stage starts;
    /// the stage ends with the bonus level's extra-time offer, which runs out.
    Core::Bootstrap::FightSceneBootstrap* ReachTheFight(int damage, int health) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << R"({"LevelIndex": 3})";
        Fresh();
        Start();
        EXPECT_TRUE(RunStartUp());
        EXPECT_TRUE(runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240));
        auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
        auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
        if (stage == nullptr || hero == nullptr) {
            ADD_FAILURE() << "no equipping stage";
            return nullptr;
        }
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        EXPECT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        hero->Stats()->DamageStat()->SetRawValue(static_cast<float>(damage));
        hero->Stats()->HealthPointsStat()->SetRawValue(static_cast<float>(health));
        Core::Bootstrap::FightSceneBootstrap* fight = nullptr;
        EXPECT_TRUE(runtime->RunUntil(
            [&] {
                fight = Settled("BossFightScene")
                            ? FindInScene<Core::Bootstrap::BossFightSceneBootstrapper>("BossFightScene")
                            : nullptr;
                return fight != nullptr && fight->Battle() != nullptr;
            },
            60 * 120));
        return fight;
    }
    /// Taps the HUD's tap area whenever the needle sweeps through the middle half.
    void TapInTheMiddle(UI::Panels::FightUIPanelBase& hud, bool& pressed) {
        const Engine::Rect area = Engine::RectTransform::Of(hud.ClickArea())->GetScreenRect();
        const Engine::Vector2 tapPoint{area.x + area.width * 0.5f, area.y + area.height * 0.3f};
        if (pressed) {
            Engine::Input::Enqueue(Engine::PointerUp{tapPoint});
            pressed = false;
        } else if (hud.ImpactScale()->IsSliding() && std::fabs(hud.ImpactScale()->T()) < 0.5f) {
            Engine::Input::Enqueue(Engine::PointerDown{tapPoint});
            pressed = true;
        }
    }
};

class BonusFightFlowTest : public BonusFlow, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusFightFlowTest, EveryHitEjectsMoneyAndTheFightRewardsTheHealthRemoved) {
    const BonusCase bonus = GetParam();
    Core::Bootstrap::FightSceneBootstrap* fight = ReachTheFight(bonus.damage, bonus.health);
    ASSERT_NE(fight, nullptr);
    auto* boss = dynamic_cast<Core::Entities::Enemies::BonusBoss*>(fight->Enemy());
    ASSERT_NE(boss, nullptr) << "the troll's treasure is guarded by a bonus boss";
    Core::Environment::MoneyByDamageEjector* ejector = boss->MoneyByDamageEjector();
    ASSERT_NE(ejector, nullptr);
    EXPECT_EQ(ejector->MoneyForHp(), 2.0f);
    auto* hud = FindInScene<UI::Panels::BonusLevelBossFightUIPanel>("BonusLevelBossFightUI");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->WalletView(), nullptr);
    Core::Meta::Wallet* tempWallet = fight->TempWallet();
    ASSERT_NE(tempWallet, nullptr);
    EXPECT_EQ(hud->Wallet(), tempWallet);
    const int playerMoney = Resolve<Core::Meta::Wallet>().Money().Value();

    bool pressed = false;
    int hudMoneyDuringFight = 0;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            TapInTheMiddle(*hud, pressed);
            if (auto* offer = FindInScene<UI::Extra::ExtraHitPanel>("ExtraHit");
                offer != nullptr && PanelInited("ExtraHit")) {
                offer->Skip();
            }
            if (PanelInited("BonusLevelBossFightUI")) {
                hudMoneyDuringFight = tempWallet->Money().Value();
            }
            return fight->FinishHandler() != nullptr && !fight->FinishHandler()->ShownPanel().empty();
        },
        60 * 240));
    EXPECT_GT(hudMoneyDuringFight, 0) << "the HUD's wallet counted up during the fight";

    const float removed = 400.0f - boss->Stats()->HealthPointsStat()->RawValue();
    EXPECT_GT(removed, 0.0f);
    EXPECT_EQ(fight->FinishHandler()->ShownPanel(), "AfterLevelReward") << "won or lost";
    const auto& record = fight->FinishHandler()->ShownRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Wallet, &Resolve<Core::Meta::Wallet>());
    EXPECT_EQ(record->MoneyCount, static_cast<int>(removed * 2.0f));
    if (bonus.wins) {
        EXPECT_TRUE(boss->IsDead());
        EXPECT_EQ(removed, 400.0f);
        EXPECT_EQ(CountEvents("level_completed"), 1);
        EXPECT_EQ(CountEvents("level_failed"), 0);
    } else {
        EXPECT_TRUE(fight->Player()->IsDead());
        EXPECT_FALSE(boss->IsDead());
        EXPECT_EQ(CountEvents("level_failed"), 1);
        EXPECT_EQ(CountEvents("level_completed"), 0);
    }

    // The coins still flying land; the fight's wallet then holds exactly the reward, and the
    // player's wallet is left to the reward panel.
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return ejector->ActiveSprays() == 0 && ejector->ActiveAttractions() == 0; }, 60 * 10));
    EXPECT_EQ(tempWallet->Money().Value(), record->MoneyCount);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), playerMoney);
    runtime->RunFrames(240);
    EXPECT_EQ(CountEvents("level_completed") + CountEvents("level_failed"), 1);
}

INSTANTIATE_TEST_SUITE_P(LevelFour, BonusFightFlowTest,
                         ::testing::Values(BonusCase{"EquippedWins", 70, 400, true},
                                           BonusCase{"UnequippedLoses", 10, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Home pressed while coins are on their way to the wallet: the level reloads, the fight scene
// and its wallet go, and nothing of the spray runs after them (the sanitizer build checks).
TEST_F(BonusFlow, LeavingTheFightMidSprayLeavesNothingRunning) {
    Core::Bootstrap::FightSceneBootstrap* fight = ReachTheFight(30, 400);
    ASSERT_NE(fight, nullptr);
    auto* boss = dynamic_cast<Core::Entities::Enemies::BonusBoss*>(fight->Enemy());
    ASSERT_NE(boss, nullptr);
    Core::Environment::MoneyByDamageEjector* ejector = boss->MoneyByDamageEjector();
    auto* hud = FindInScene<UI::Panels::BonusLevelBossFightUIPanel>("BonusLevelBossFightUI");
    ASSERT_NE(hud, nullptr);
    bool pressed = false;
    // The first hit's coins are on their way to the wallet, which has counted part of their money.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            TapInTheMiddle(*hud, pressed);
            return ejector->ActiveAttractions() > 0 && fight->TempWallet()->Money().Value() > 0;
        },
        60 * 30));
    EXPECT_LT(fight->TempWallet()->Money().Value(),
              2 * static_cast<int>(400.0f - boss->Stats()->HealthPointsStat()->RawValue()));
    hud->HomeButtonClick();
    ASSERT_TRUE(runtime->RunUntil([&] { return Settled("EquipmentStageScene"); }, 60 * 10));
    EXPECT_EQ(Engine::SceneManager::Get().GetSceneByName("BossFightScene"), nullptr);
    runtime->RunFrames(60 * 5);
    EXPECT_EQ(CountEvents("level_completed") + CountEvents("level_failed"), 0);
    EXPECT_TRUE(Settled("EquipmentStageScene"));
}

} // namespace
