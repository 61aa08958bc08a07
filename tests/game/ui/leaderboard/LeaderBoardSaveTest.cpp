/*
 * Checks how the league record travels between its JSON file and the live data of the save
 * service. Most tests write a file, start the game and look at the loaded record; pausing the
 * application is what triggers writing. Bad values are corrected on load, while a file that cannot
 * be read as a record is set aside and replaced by defaults. The order matters throughout: the
 * file must be in place before Start().
 */
#include "engine/storage/Json.h"
#include "game/support/ShellTest.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using Orvelle::Testing::ShellTest;
using UI::LeaderBoard::LeaderBoardSave;
using UI::LeaderBoard::LeaderBoardSaveLoadService;

namespace {

class LeaderBoardSaveTest : public ShellTest {
protected:
    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(dataFolder / "FileData");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the game can read it.
        std::ofstream(FileData("LeaderBoard")) << text;
    }
    Engine::Json::Value File() const {
        // Parses the file anew at each call, so call it after the write that is to be checked.
        std::ifstream in(FileData("LeaderBoard"));
        return Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    LeaderBoardSave& Data() const { return Resolve<LeaderBoardSaveLoadService>().Data; }
};

TEST_F(LeaderBoardSaveTest, AFirstStartLeavesTheDefaultLeague) {
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Data().PlayerScore, 0);
    // 4 means that no podium prize has been paid; 0 would mean that all of them were.
    EXPECT_EQ(Data().CollectedRewardIndex, 4);
    EXPECT_EQ(Data().Type, Core::Environment::TypeEnvironment::Viking);
    EXPECT_EQ(Data().Money, 0);
}

TEST_F(LeaderBoardSaveTest, TheFileWinsButItsMoneyNeverComesBackAndIsWrittenAsZero) {
    WriteFile(R"({"PlayerScore": 120, "CollectedRewardIndex": 2, "Type": 1, "Money": 500})");
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Data().PlayerScore, 120);
    EXPECT_EQ(Data().CollectedRewardIndex, 2);
    EXPECT_EQ(Data().Type, Core::Environment::TypeEnvironment::Desert);
    // The 500 in the file is dropped on load, so a prize left in an old file is not paid out.
    EXPECT_EQ(Data().Money, 0);

    // Both values change in memory, and the file is then expected to take the score but not the
    // money.
    Data().Money = 70;
    Data().PlayerScore = 135;
    // Pausing writes the record before the call returns, so the file can be read at once.
    runtime->SetApplicationPaused(true);
    const Engine::Json::Value record = File();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    // Comparing vectors fixes the order of the keys in the file as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerScore", "CollectedRewardIndex", "Type", "Money"}));
    EXPECT_EQ(record["PlayerScore"], 135);
    EXPECT_EQ(record["CollectedRewardIndex"], 2);
    EXPECT_EQ(record["Type"], 1);
    EXPECT_EQ(record["Money"], 0);
    EXPECT_EQ(Data().Money, 70) << "the live record keeps the prize for the main menu";
}

TEST_F(LeaderBoardSaveTest, ReadingAndWritingLogTheScore) {
    WriteFile(R"({"PlayerScore": 9})");
    Start();
    ASSERT_TRUE(RunStartUp());
    runtime->SetApplicationPaused(true);
    const auto& lines = log.Lines();
    // Finds the first log line that contains the text, wherever it stands in the line; end() means
    // there is none.
    auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const auto& line) { return line.text.find(text) != std::string::npos; });
    };
    EXPECT_NE(at("Read: 9"), lines.end());
    EXPECT_NE(at("Write: 9"), lines.end());
}

TEST_F(LeaderBoardSaveTest, ALeagueOfNoEnvironmentIsReadAsViking) {
    // 7 matches no environment. Just the type falls back, and the score of 3 is kept.
    WriteFile(R"({"PlayerScore": 3, "Type": 7})");
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Data().Type, Core::Environment::TypeEnvironment::Viking);
    EXPECT_EQ(Data().PlayerScore, 3);
}

TEST_F(LeaderBoardSaveTest, AnOutOfRangeRecordIsClampedOnLoad) {
    struct Case {
        const char* json;
        int score;
        int index;
    };
    // A negative score becomes 0. An index outside the podium rows 0 to 2 becomes 4, "nothing
    // paid", even when it is below zero: clamping it to 0 would mark every prize as paid. Index 3
    // is no podium row either and also becomes 4.
    const Case cases[] = {
        {R"({"PlayerScore": -7, "CollectedRewardIndex": 2})", 0, 2},
        {R"({"PlayerScore": 5, "CollectedRewardIndex": 2147483647})", 5, 4},
        {R"({"PlayerScore": 5, "CollectedRewardIndex": -2147483648})", 5, 4},
        {R"({"PlayerScore": 5, "CollectedRewardIndex": 3})", 5, 4},
        {R"({"PlayerScore": 5, "CollectedRewardIndex": 0})", 5, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        WriteFile(c.json);
        Start();
        ASSERT_TRUE(RunStartUp()) << c.json;
        EXPECT_EQ(Data().PlayerScore, c.score) << c.json;
        EXPECT_EQ(Data().CollectedRewardIndex, c.index) << c.json;
    }
}

TEST_F(LeaderBoardSaveTest, ACorruptRecordIsKeptAsideAndTheLeagueStartsFromTheDefaults) {
    // Two ways to fail: valid JSON with a string where a number belongs, and text that is not JSON
    // at all.
    for (const char* text : {R"({"PlayerScore": "many"})", "{not json"}) {
        Fresh();
        // Empties the folder for each text. Otherwise the copy set aside for the first could be
        // picked up in the second round, where the last matching file decides keptAside.
        std::filesystem::remove_all(dataFolder / "FileData");
        WriteFile(text);
        Start();
        ASSERT_TRUE(RunStartUp()) << text;
        EXPECT_EQ(Data().PlayerScore, 0) << text;
        EXPECT_EQ(Data().CollectedRewardIndex, 4) << text;
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "FileData")) {
            // rfind with position 0 tests for a prefix, so whatever follows the dash in the name
            // does not matter.
            if (entry.path().filename().string().rfind("LeaderBoard.json.corrupt-", 0) == 0) {
                std::ifstream in(entry.path());
                // The copy must hold the unreadable text unchanged, byte for byte.
                keptAside = std::string(std::istreambuf_iterator<char>(in), {}) == text;
            }
        }
        EXPECT_TRUE(keptAside) << text;
    }
}

} // namespace
