#include "e2e/AppProcess.h"
#include "engine/backend/sdl/SdlImage.h"
#include "engine/storage/Json.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::Testing::AppLaunch;
using Orvelle::Testing::AppResult;
using Orvelle::Testing::RunAppBinary;

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The menu's leaderboard button, tapped as a player would on the first level of a saved Viking
// league: the table shows over the menu and closes itself, and the level, the league and the
// prize money stay as they were.
TEST(LeaderBoardFlowTest, TheMenuTabShowsTheLeagueOverTheMenuAndNeverSkipsALevel) {
    Orvelle::Testing::TempFolder folder;
    const std::filesystem::path files = folder.Path() / "data" / "FileData";
    std::filesystem::create_directories(files);
    std::ofstream(files / "LeaderBoard.json")
        << R"({"PlayerScore": 300, "CollectedRewardIndex": 2, "Type": 0, "Money": 0})";
    std::ofstream(folder.Path() / "script.txt") << "120 tap UpgradeMenu/Dummy/LeaderboardButton\n"
                                                   "170 screenshot shots/leaderboard.png\n"
                                                   "540 screenshot shots/after.png\n"
                                                   "600 quit\n";
    AppLaunch launch;
    launch.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    const AppResult result =
        RunAppBinary({"--headless", "--frames", "700", "--script", (folder.Path() / "script.txt").string(),
                      "--data-dir", (folder.Path() / "data").string(), "--size", "540x960"},
                     folder.Path(), launch);
    ASSERT_FALSE(result.timedOut);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("gameplay scene: EquipmentStageScene, level 1"), std::string::npos)
        << result.out;

    // The league's ribbon stands at the top of the screen (bottom-left origin).
    auto shot = Engine::LoadImageTexture(folder.Path() / "shots" / "leaderboard.png");
    ASSERT_NE(shot, nullptr);
    const Engine::Color tape = shot->GetPixel(80, 960 - 62);
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    EXPECT_LE(std::max({std::abs(byte(tape.r) - 0x3E), std::abs(byte(tape.g) - 0x7C),
                        std::abs(byte(tape.b) - 0xB1)}),
              24)
        << "the leaderboard's ribbon, found #" << tape.ToHex();

    // It has closed itself, and the menu is back in view.
    auto after = Engine::LoadImageTexture(folder.Path() / "shots" / "after.png");
    ASSERT_NE(after, nullptr);
    const Engine::Color back = after->GetPixel(80, 960 - 62);
    EXPECT_GT(std::max({std::abs(byte(back.r) - 0x3E), std::abs(byte(back.g) - 0x7C),
                        std::abs(byte(back.b) - 0xB1)}),
              24)
        << "the leaderboard is still shown, found #" << back.ToHex();

    // Written on quit, field by field, in order.
    const Engine::Json::Value record = Engine::Json::Parse(Read(files / "LeaderBoard.json"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerScore", "CollectedRewardIndex", "Type", "Money"}));
    EXPECT_EQ(record["PlayerScore"], 300) << "looking at the table adds no points";
    EXPECT_EQ(record["CollectedRewardIndex"], 2);
    EXPECT_EQ(record["Type"], 0);
    EXPECT_EQ(record["Money"], 0);
    const Engine::Json::Value player = Engine::Json::Parse(Read(files / "Player.json"));
    EXPECT_EQ(player["LevelIndex"], 0);
}
