/*
 * Checks that the boss door stays hidden until two conditions hold together: the stage is running
 * and no pedestal is left to sell. The fixture starts the game from a written save, and the tests
 * then reach the two conditions in either order. Sales are driven by raising the sellers'
 * completion event, so no player or money is involved.
 */
#include "engine/core/GameObject.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/platforms/EquippingPlatformWithBossDoor.h"
#include "game/gameplay/sellers/IEquipmentItemSeller.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/ShellTest.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

/// The fifth level, a boss level whose platform has a door to the boss.
class BossDoorRevealTest : public Orvelle::Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::create_directories(dataFolder / "FileData");
        // The index counts from zero, so 4 is the fifth level. The record is written before
        // start-up so that the level is chosen from it.
        std::ofstream(FileData("Player")) << R"({"LevelIndex": 4})";
        Fresh();
        Start();
        ASSERT_TRUE(RunStartUp());
        platform = dynamic_cast<Core::Environment::EquippingPlatformWithBossDoor*>(
            Resolve<Core::Levels::GameLevelsManager>().CurrentLevel().EquippingPlatform());
        ASSERT_NE(platform, nullptr);
        ASSERT_NE(platform->BossDoor(), nullptr);
    }

    /// Completes the sale of every open pedestal that sells for money but `keep`.
    void SellAll(int keep = -1) {
        // Counts just the pedestals that pass the other checks, because && stops before the
        // increment for the rest. With keep 0 the first pedestal that can still be sold is left
        // out; the default -1 matches no index.
        int index = 0;
        for (Core::Environment::EquipmentItemPedestal* pedestal : platform->EquipmentItemPedestals()) {
            if (pedestal->IsOpen() && !pedestal->IsRewardPedestal() && !pedestal->IsSold() &&
                index++ != keep) {
                pedestal->Seller()->OnCompleted.Raise(nullptr);
            }
        }
    }

    Core::Environment::EquippingPlatformWithBossDoor* platform = nullptr;
};

TEST_F(BossDoorRevealTest, TheDoorShowsOnceTheStageRunsAndNothingIsLeftToBuy) {
    EXPECT_FALSE(platform->BossDoor()->IsRevealed());
    SellAll(0);
    EXPECT_FALSE(platform->BossDoor()->IsRevealed()) << "one pedestal is still for sale";
    SellAll();
    EXPECT_FALSE(platform->BossDoor()->IsRevealed()) << "the stage has not started";
    platform->StartStage();
    EXPECT_TRUE(platform->BossDoor()->IsRevealed());
}

TEST_F(BossDoorRevealTest, TheLastSaleOfARunningStageShowsTheDoor) {
    platform->StartStage();
    EXPECT_FALSE(platform->BossDoor()->IsRevealed());
    SellAll();
    EXPECT_TRUE(platform->BossDoor()->IsRevealed());
}

} // namespace
