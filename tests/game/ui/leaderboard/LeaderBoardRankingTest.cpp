#include "engine/storage/Json.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/ui/leaderboard/LeaderBoardPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Core::Configs::LeaderBoard::LeaderBoardConfig;
using UI::LeaderBoard::LeaderBoardCellData;
using UI::LeaderBoard::LeaderBoardPanel;

namespace {

LeaderBoardConfig ThreeBots() {
    LeaderBoardConfig config;
    Engine::Json::FromText(R"({"_levelCompletedScore": 15, "_levelLoosedScore": 5, "_leagueName": "Test",
        "_goldReward": {"money": 300}, "_silverReward": {"money": 200}, "_bronzeReward": {"money": 100},
        "_bots": [{"_name": "A", "_score": 50, "_skin": "WardenModel"},
                  {"_name": "B", "_score": 40, "_skin": "ScoutModel"},
                  {"_name": "C", "_score": 30, "_skin": "MysticModel"}]})",
                           config);
    return config;
}

std::vector<std::string> Names(const std::vector<LeaderBoardCellData>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(row.Name);
    }
    return names;
}

} // namespace

TEST(LeaderBoardRankingTest, ThePlayerRanksByScoreAndBelowEveryBotOfTheSameScore) {
    const LeaderBoardConfig config = ThreeBots();
    struct Case {
        int score;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {40, {"A", "B", "You", "C"}},  // tie with B: below it
        {50, {"A", "You", "B", "C"}},  // tie with the best bot
        {51, {"You", "A", "B", "C"}},  // above every bot
        {0, {"A", "B", "C", "You"}},   // below every bot
        {30, {"A", "B", "C", "You"}},  // tie with the last bot
        {-10, {"A", "B", "C", "You"}}, // a score below zero still ranks last
    };
    for (const Case& c : cases) {
        LeaderBoardCellData player{LeaderBoardPanel::PlayerName, 0, c.score, true, "TitanModel", nullptr};
        const auto rows = LeaderBoardPanel::GenerateData(config, player);
        EXPECT_EQ(Names(rows), c.order) << c.score;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Place, static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i].IsPlayer, rows[i].Name == "You");
        }
    }
    // Bots keep their skins and scores; the player row its skin and no equipment.
    const auto rows = LeaderBoardPanel::GenerateData(config, {"You", 0, 45, true, "TitanModel", nullptr});
    EXPECT_EQ(rows[0].Skin, "WardenModel");
    EXPECT_EQ(rows[1].Skin, "TitanModel");
    EXPECT_EQ(rows[1].Score, 45);
    EXPECT_EQ(rows[1].EquipmentSkinConfig, nullptr);
}

TEST(LeaderBoardRankingTest, EachPodiumPrizeIsPaidOnceWhenItsPlaceIsFirstReachedOrPassed) {
    const LeaderBoardConfig config = ThreeBots();
    struct Case {
        int stored;
        int index;
        int paid;
        int storedAfter;
    };
    const Case cases[] = {
        {4, 2, 100, 2}, // bronze
        {4, 1, 300, 1}, // bronze and silver
        {4, 0, 600, 0}, // all three at once
        {2, 0, 500, 0}, // silver and gold
        {2, 2, 0, 2},   // the same place again
        {1, 1, 0, 1},   //
        {4, 3, 0, 4},   // off the podium: nothing, nothing stored
        {2, 3, 0, 2},   //
        {0, 2, 0, 0},   // a worse place keeps the best one paid, so gold is not paid twice
        {4, 9, 0, 4},   //
    };
    for (const Case& c : cases) {
        int stored = c.stored;
        EXPECT_EQ(LeaderBoardPanel::GiveReward(config, stored, c.index), c.paid)
            << c.stored << " -> " << c.index;
        EXPECT_EQ(stored, c.storedAfter) << c.stored << " -> " << c.index;
    }
    // Climbing step by step pays every prize exactly once.
    int stored = 4;
    int total = 0;
    for (int index : {3, 2, 2, 1, 0, 0}) {
        total += LeaderBoardPanel::GiveReward(config, stored, index);
    }
    EXPECT_EQ(total, 600);
}
