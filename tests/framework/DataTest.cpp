/*
 * Tests the game's saved data, both the key-value entries kept as JSON text and the JSON files in
 * a FileData folder, with saves made at once or in the background. Each test works in its own
 * temporary folder, which the fixture installs as the persistent data path and takes away again
 * afterwards. Reads of missing or unreadable data give a default value and a warning, while keys
 * that point outside the folder throw. Background writes finish on a writer, but their tasks
 * complete on the main loop, so these tests wait for the writer and then call Tick.
 */
#include "framework/data/Data.h"

#include "engine/core/Application.h"
#include "engine/storage/FileError.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "framework/ui/Logger.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Orvelle::Core::Ui;
using Engine::LogType;
using Orvelle::Testing::TempDir;

namespace {

// Ice skips a number, so the expected JSON shows that the enum's value 2 is stored and not its
// position in the list.
enum class TypeEnvironment { Forest = 0, Ice = 2 };

// CurrentLevel starts at 1, so a default record can be told from one that was merely filled with
// zeros.
struct PlayerRecord {
    int Money = 0;
    int CurrentLevel = 1;
    TypeEnvironment Environment = TypeEnvironment::Forest;
    std::vector<int> Stats;
    // The one list of names and members that the JSON code visits. Its order is the order of the
    // fields in the file, as the round-trip test spells out, and renaming a key here would stop
    // older text from filling that field.
    template <class V>
    void Fields(V& v) {
        v("Money", Money);
        v("CurrentLevel", CurrentLevel);
        v("Environment", Environment);
        v("Stats", Stats);
    }
    bool operator==(const PlayerRecord&) const = default;
};

class DataTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _savedPath = Engine::Application::PersistentDataPath();
        // The path is redirected before the stores are reset, so the resets and everything after
        // them apply to the temporary folder.
        Engine::Application::SetPersistentDataPath(dir / "data");
        Engine::Prefs::Reset();
        // The FileData path is remembered after its first use, so without this reset a test would
        // go on writing to the folder of the one before it.
        Data::ResetFileDataPath();
        Logger::SetLogLevel(LogLevel::Log);
    }
    void TearDown() override {
        // Queued writes must finish while the temporary folder and its path are still in place.
        Engine::BackgroundFileWriter::WaitUntilIdle();
        EngineTest::TearDown();
        // The default format is shared by the whole process, and one test changes it to indented.
        Engine::Json::SetDefaultFormat(Engine::Json::Format::Compact);
        Engine::Prefs::Reset();
        Data::ResetFileDataPath();
        Engine::Application::SetPersistentDataPath(_savedPath);
    }

    std::filesystem::path Root() const { return dir / "data" / "FileData"; }
    // Built as text with a trailing slash because the warnings print the folder that way.
    std::string RootText() const { return (dir / "data").string() + "/FileData/"; }
    // Finds files that were set aside: they keep the full original name and gain a suffix, so
    // "Player.json" matches entries that start with "Player.json.corrupt-".
    std::vector<std::string> Quarantined(const std::filesystem::path& folder, const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& entry : TempDir::List(folder)) {
            if (entry.starts_with(name + ".corrupt-")) {
                found.push_back(entry);
            }
        }
        return found;
    }

    TempDir dir;

private:
    std::filesystem::path _savedPath;
};

// No field has its default value, so a load that fell back to a default record cannot pass for a
// good one.
PlayerRecord Sample() {
    return PlayerRecord{1500, 7, TypeEnvironment::Ice, {1, 2, 3}};
}

} // namespace

TEST_F(DataTest, KeyValuesAreJsonText) {
    Data::Save(true, "Setting_Sound");
    Data::Save(5, "QueueIndex");
    EXPECT_EQ(Engine::Prefs::GetString("Setting_Sound"), "true");
    EXPECT_EQ(Engine::Prefs::GetString("QueueIndex"), "5");
    // Writes the raw text directly, to show that Get reads plain JSON and does not depend on Save
    // having made the entry.
    Engine::Prefs::SetString("Level", "5");
    EXPECT_EQ(Data::Get<int>("Level"), 5);
    EXPECT_TRUE(Data::Get<bool>("Setting_Sound"));
    EXPECT_TRUE(Data::Exist("Level"));
    Data::Save(std::vector<int>{3, 1, 2}, "Queue");
    EXPECT_EQ(Data::Get<std::vector<int>>("Queue"), (std::vector<int>{3, 1, 2}));
    // The store reaches the disk only when it is saved.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.json"));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(DataTest, AMissingKeyGivesTheDefaultAndAWarning) {
    EXPECT_FALSE(Data::Exist("Setting_Vibration"));
    EXPECT_FALSE(Data::Get<bool>("Setting_Vibration"));
    EXPECT_TRUE(log.Has("OrvelleLog Warning  : No exist data with key Setting_Vibration"));
    EXPECT_EQ(Data::Get<int>("Nothing"), 0);
    // The default of a record comes from its member initialisers, so CurrentLevel is 1 here and
    // not 0.
    EXPECT_EQ(Data::Get<PlayerRecord>("Nothing"), PlayerRecord{});
}

TEST_F(DataTest, AnEntryThatDoesNotParseIsIgnoredWithAWarning) {
    // One entry is not JSON at all, one is valid JSON of the wrong type, and one is an object with
    // a single bad field.
    const std::pair<const char*, const char*> entries[] = {
        {"AsInt", "abc"},
        {"AsBool", "\"yes\""},
        {"AsRecord", "{\"Money\": \"lots\"}"},
    };
    for (const auto& [key, text] : entries) {
        Engine::Prefs::SetString(key, text);
    }
    EXPECT_EQ(Data::Get<int>("AsInt"), 0);
    EXPECT_FALSE(Data::Get<bool>("AsBool"));
    EXPECT_EQ(Data::Get<PlayerRecord>("AsRecord"), PlayerRecord{});
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    // For a record, the warning also names the field that failed, here Money.
    EXPECT_TRUE(
        log.Contains("OrvelleLog Warning  : Ignored data with key AsRecord that does not parse: Money: "));
    // Left as it was: ignoring is not deleting.
    EXPECT_EQ(Engine::Prefs::GetString("AsInt"), "abc");
}

TEST_F(DataTest, FilesRoundTripUnderFileData) {
    Engine::Json::SetDefaultFormat(Engine::Json::Format::Indented);
    Data::SaveToFile(Sample(), "Player");
    ASSERT_TRUE(Data::ExistOnDisk("Player"));
    EXPECT_EQ(TempDir::Read(Root() / "Player.json"), R"({
  "Money": 1500,
  "CurrentLevel": 7,
  "Environment": 2,
  "Stats": [
    1,
    2,
    3
  ]
})");
    EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), Sample());
    Data::DeleteFile("Player");
    EXPECT_FALSE(Data::ExistOnDisk("Player"));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(DataTest, SubFoldersMustBeCreatedFirst) {
    // The failed save still creates the FileData folder, but not the sub-folder named in the key.
    EXPECT_THROW(Data::SaveToFile(Sample(), "Characters/Character_Ada"), Engine::FileError);
    EXPECT_TRUE(std::filesystem::is_directory(Root()));
    Data::ExistDirectory("Characters/");
    Data::SaveToFile(Sample(), "Characters/Character_Ada");
    EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Characters/Character_Ada"), Sample());
    Data::DeleteRootFolder();
    EXPECT_FALSE(std::filesystem::exists(Root()));
    EXPECT_TRUE(std::filesystem::exists(dir / "data"));
}

TEST_F(DataTest, AMissingFileGivesTheDefaultAndAWarningWithThePath) {
    EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), PlayerRecord{});
    EXPECT_TRUE(log.Has("OrvelleLog Warning  : File not found with name : Player on path : " + RootText()));
    // A shared pointer's default is null, so a caller who loads one has to check it before use.
    EXPECT_EQ(Data::LoadFromFile<std::shared_ptr<PlayerRecord>>("LeaderBoard"), nullptr);
    log.Clear();
    Data::DeleteFile("Player");
    EXPECT_TRUE(log.Has("OrvelleLog Warning  : File not found with name : Player on path : " + RootText()));
}

TEST_F(DataTest, AnUnusableFileIsSetAsideAndNeverOverwritten) {
    // Covers text cut off in the middle, a field of the wrong type, a file with no content, and
    // valid JSON that is not an object.
    const std::pair<const char*, std::string> contents[] = {
        {"truncated", R"({"Money": 1500, "CurrentLev)"},
        {"wrong type", R"({"Money": "1500"})"},
        {"empty", ""},
        {"not a record", "[1, 2]"},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        TempDir::Write(Root() / "Player.json", content);
        log.Clear();

        EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), PlayerRecord{});
        EXPECT_TRUE(
            log.Contains("OrvelleLog Warning  : File with name : Player is not usable (", LogType::Warning));
        auto aside = Quarantined(Root(), "Player.json");
        ASSERT_EQ(aside.size(), 1u);
        // The content is compared byte for byte, since the point of setting a file aside is that
        // nothing in it is lost.
        EXPECT_EQ(TempDir::Read(Root() / aside[0]), content);
        EXPECT_TRUE(log.Contains(aside[0]));

        // The next save starts a fresh file and leaves the bad one where it was put.
        Data::SaveToFile(Sample(), "Player");
        EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), Sample());
        EXPECT_EQ(TempDir::Read(Root() / aside[0]), content);
        // Removed so that the next pass again finds exactly one file set aside.
        std::filesystem::remove(Root() / aside[0]);
    }
}

TEST_F(DataTest, SomethingThatIsNotAFileInTheFilesPlaceIsSetAsideSoSavesGoOn) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Each case puts something other than a regular file at the path. Opening a pipe that has no
    // writer blocks, and reading /dev/zero never reaches an end, so a load that simply opened and
    // read the path would hang on these two.
    const Case cases[] = {
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
        {"a pipe", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link to nothing", [](const auto& file) { std::filesystem::create_symlink("gone.json", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created again on every pass, because the end of the loop removes the whole folder.
        std::filesystem::create_directories(Root());
        c.make(Root() / "Player.json");
        log.Clear();

        // This holds for the link to nothing as well, so the check looks at the entry itself and
        // not at what a link points to.
        EXPECT_TRUE(Data::ExistOnDisk("Player"));
        EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), PlayerRecord{});
        EXPECT_TRUE(
            log.Contains("OrvelleLog Warning  : File with name : Player is not usable (", LogType::Warning));
        auto aside = Quarantined(Root(), "Player.json");
        ASSERT_EQ(aside.size(), 1u);
        // The entry was moved away, which frees the name for the save that follows.
        EXPECT_FALSE(Data::ExistOnDisk("Player"));
        Data::SaveToFile(Sample(), "Player");
        EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), Sample());
        std::filesystem::remove_all(Root());
    }
}

TEST_F(DataTest, KeysCannotLeaveTheDataFolder) {
    Data::ExistDirectory("Characters");
    // An absolute path, a direct climb, a climb hidden behind an existing folder, and the parent
    // folder itself. "Characters/../../Player" goes down one level and up two, so it would end
    // beside FileData.
    for (std::string key : {"/tmp/Player", "../Player", "Characters/../../Player", ".."}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(Data::SaveToFile(Sample(), key), std::invalid_argument);
        EXPECT_THROW((void)Data::LoadFromFile<PlayerRecord>(key), std::invalid_argument);
        EXPECT_THROW(Data::DeleteFile(key), std::invalid_argument);
        EXPECT_THROW((void)Data::ExistOnDisk(key), std::invalid_argument);
        EXPECT_THROW(Data::ExistDirectory(key), std::invalid_argument);
    }
    // The two listings show that the rejected keys left nothing behind, either next to FileData or
    // one level higher.
    EXPECT_EQ(TempDir::List(dir / "data"), std::vector<std::string>{"FileData"});
    EXPECT_EQ(TempDir::List(dir.Path()), std::vector<std::string>{"data"});
}

TEST_F(DataTest, TheFileDataFolderIsFixedOnFirstUse) {
    Data::SaveToFile(1, "First");
    // The first save has already fixed the folder, so this change has no effect until the path is
    // reset.
    Engine::Application::SetPersistentDataPath(dir / "elsewhere");
    Data::SaveToFile(2, "Second");
    EXPECT_TRUE(std::filesystem::exists(Root() / "Second.json"));
    Data::ResetFileDataPath();
    Data::SaveToFile(3, "Third");
    EXPECT_TRUE(std::filesystem::exists(dir / "elsewhere" / "FileData" / "Third.json"));
}

TEST_F(DataTest, AsyncWritesCompleteOnTheMainLoop) {
    Data::ExistDirectory("Characters");
    Engine::Task<void> task = Data::WriteToFileAsync("Characters/Character_Ada", Sample());
    Engine::BackgroundFileWriter::WaitUntilIdle();
    // The write is done by now, but the task stays open until the main loop runs. Code waiting on
    // it therefore resumes there and not on the writer.
    EXPECT_FALSE(task.IsCompleted());
    Tick();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Characters/Character_Ada"), Sample());
}

TEST_F(DataTest, AsyncWriteFailuresFaultTheTaskAndAreLogged) {
    // The Characters folder was never created, so the key is valid and the failure comes from the
    // write itself.
    Engine::Task<void> missingFolder = Data::WriteToFileAsync("Characters/Character_Ada", Sample());
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Tick();
    ASSERT_TRUE(missingFolder.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(missingFolder.Exception()), Engine::FileError);
    EXPECT_TRUE(log.Contains("Background write failed: Could not write '" +
                                 (Root() / "Characters" / "Character_Ada.json").string(),
                             LogType::Error));

    log.Clear();
    Engine::Task<void> badKey = Data::WriteToFileAsync("../Player", Sample());
    // A bad key is found before anything is queued, so the task is faulted at once, with no wait
    // or Tick. The error is still carried by the task and not thrown at the caller.
    ASSERT_TRUE(badKey.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(badKey.Exception()), std::invalid_argument);
    EXPECT_TRUE(log.Contains("Could not write the file with name : ../Player: ", LogType::Error));
}

TEST_F(DataTest, ASynchronousSaveIsNotReplacedByAnEarlierBackgroundWrite) {
    PlayerRecord older = Sample();
    older.Money = 1;
    std::vector<Engine::Task<void>> pending;
    // Twenty writes make it likely that some are still waiting when the direct save runs.
    for (int i = 0; i < 20; ++i) {
        pending.push_back(Data::WriteToFileAsync("Player", older));
    }
    Data::SaveToFile(Sample(), "Player");
    // Lets any write that was still queued finish first; if one could land after the direct save,
    // Money would read 1 and not 1500.
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Tick();
    EXPECT_EQ(Data::LoadFromFile<PlayerRecord>("Player"), Sample());
}
