/*
 * Exercises the Prefs store against real files: loading on first access, saving, recovering from
 * unusable files, and the choice of data folder. The main fixture gives each test its own folder
 * and uses Prefs::Reset to forget the memory copy, so that the next access reads the disk again.
 * The folder tests at the end go without that fixture and change environment variables through a
 * scoped guard. Prefs, the data path and the environment are process-wide, so they are put back
 * after use.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedPath = Application::PersistentDataPath();
        Application::SetPersistentDataPath(dir.Path());
        Prefs::Reset();
    }
    void TearDown() override {
        // Reset comes before the old path returns, so values set by a test cannot be saved into
        // the earlier folder.
        Prefs::Reset();
        Application::SetPersistentDataPath(_savedPath);
    }

    std::filesystem::path File() const { return dir / "prefs.json"; }
    // Lists the names under which rejected files were set aside. Callers assert that there is
    // exactly one before they use index 0.
    std::vector<std::string> Quarantined() const {
        std::vector<std::string> names;
        for (const auto& name : TempDir::List(dir.Path())) {
            if (name.starts_with("prefs.json.corrupt-")) {
                names.push_back(name);
            }
        }
        return names;
    }

    TempDir dir;
    LogCapture log;

private:
    std::filesystem::path _savedPath;
};

} // namespace

TEST_F(PrefsTest, ChangesStayInMemoryUntilSaved) {
    EXPECT_FALSE(Prefs::Has("Setting_Sound"));
    EXPECT_EQ(Prefs::GetString("Setting_Sound", "none"), "none");
    Prefs::SetString("Setting_Sound", "true");
    Prefs::SetString("Level", "5");
    Prefs::SetString("Gone", "x");
    Prefs::Delete("Gone");
    EXPECT_TRUE(Prefs::Has("Setting_Sound"));
    EXPECT_EQ(Prefs::GetString("Level"), "5");
    EXPECT_FALSE(std::filesystem::exists(File()));

    ASSERT_TRUE(Prefs::Save());
    // Setting_Sound was set before Level, yet Level is written first: the expected text has its
    // keys in sorted order, indented by two spaces. The deleted key leaves no trace.
    EXPECT_EQ(TempDir::Read(File()), "{\n  \"Level\": \"5\",\n  \"Setting_Sound\": \"true\"\n}");

    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("Setting_Sound"), "true");
    EXPECT_FALSE(Prefs::Has("Gone"));
}

TEST_F(PrefsTest, ReloadDropsUnsavedChanges) {
    Prefs::SetString("Level", "1");
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetString("Level", "2");
    Prefs::SetString("Extra", "x");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("Level"), "1");
    EXPECT_FALSE(Prefs::Has("Extra"));
}

TEST_F(PrefsTest, SavingWithoutChangesWritesNothing) {
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Written on one line, unlike the store's own indented layout, so a needless rewrite by Save
    // would change the text and be noticed.
    TempDir::Write(File(), R"({"Level": "3"})");
    Prefs::Reload();
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(TempDir::Read(File()), R"({"Level": "3"})");
}

TEST_F(PrefsTest, AnUnusableFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The cases cover broken syntax, valid JSON of the wrong shape, no content at all, and 100000
    // open arrays, a depth at which a parser that recurses without a limit could exhaust the
    // stack.
    const Case cases[] = {
        {"truncated", R"({"Level": "3", "Sou)"},
        {"not an object", R"(["Level", "3"])"},
        {"a value that is not text", R"({"Level": 3})"},
        {"empty", ""},
        {"nested too deep", R"({"Level": )" + std::string(100000, '[')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir::Write(File(), c.content);
        Prefs::Reset();
        // Cleared after Reset, so the warning checked below must come from the load that the first
        // access triggers.
        log.Clear();

        EXPECT_FALSE(Prefs::Has("Level"));
        EXPECT_TRUE(log.Contains("Prefs file '" + File().string() + "' could not be used", LogType::Warning));
        ASSERT_EQ(Quarantined().size(), 1u);
        EXPECT_EQ(TempDir::Read(dir / Quarantined()[0]), c.content);
        EXPECT_FALSE(std::filesystem::exists(File()));

        Prefs::SetString("Level", "4");
        ASSERT_TRUE(Prefs::Save());
        // Saving a new store must leave the set-aside copy exactly as it was, since it is the
        // user's only remaining data.
        EXPECT_EQ(TempDir::Read(dir / Quarantined()[0]), c.content);
        // Removed so that the next case again finds exactly one set-aside file.
        std::filesystem::remove(dir / Quarantined()[0]);
    }
}

TEST_F(PrefsTest, AFolderInThePlaceOfTheFileIsSetAside) {
    std::filesystem::create_directories(File());
    EXPECT_FALSE(Prefs::Has("Level"));
    EXPECT_EQ(Quarantined().size(), 1u);
    Prefs::SetString("Level", "1");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

// Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never reaches
// an end of file. A loader that simply opened and read the path would hang on the first case and
// never finish the second.
TEST_F(PrefsTest, APipeOrADeviceInThePlaceOfTheFileIsSetAsideWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a pipe nobody writes to", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(File());
        Prefs::Reset();
        EXPECT_FALSE(Prefs::Has("Level"));
        ASSERT_EQ(Quarantined().size(), 1u);
        Prefs::SetString("Level", "1");
        EXPECT_TRUE(Prefs::Save());
        // symlink_status does not follow links, so a link left in place would be reported as a
        // link and fail the check.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
        std::filesystem::remove(dir / Quarantined()[0]);
        // The name must be free again, because mkfifo and create_symlink both fail on an existing
        // path.
        std::filesystem::remove(File());
    }
}

TEST_F(PrefsTest, AStoreOfManyKeysLoadsWhole) {
    constexpr int Count = 100000;
    std::string text = "{";
    for (int i = 0; i < Count; ++i) {
        // The first entry has no leading comma, so the text starts {"k0":"0","k1":"1" and stays
        // valid JSON.
        text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":\"" + std::to_string(i) + "\"";
    }
    TempDir::Write(File(), text + "}");
    EXPECT_EQ(Prefs::GetString("k0"), "0");
    EXPECT_EQ(Prefs::GetString("k99999"), "99999");
    EXPECT_TRUE(Quarantined().empty());
}

TEST_F(PrefsTest, AFailedSaveKeepsTheChangesAndSaysSo) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created,
    // whatever permissions the test runs with.
    TempDir::Write(dir / "blocker", "a file where the data folder should be");
    Application::SetPersistentDataPath(dir / "blocker" / "data");
    Prefs::Reset();
    Prefs::SetString("Level", "9");
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains("Prefs not saved", LogType::Error));
    EXPECT_EQ(Prefs::GetString("Level"), "9");
}

TEST_F(PrefsTest, TheRuntimeSavesTheStoreWhenTheAppGoesToTheBackgroundAndWhenItQuits) {
    Runtime runtime;
    Prefs::SetString("Level", "1");
    runtime.SetApplicationPaused(false);
    EXPECT_FALSE(std::filesystem::exists(File())) << "coming back saves nothing";
    runtime.SetApplicationPaused(true);
    EXPECT_EQ(TempDir::Read(File()), "{\n  \"Level\": \"1\"\n}");
    Prefs::SetString("Level", "2");
    runtime.NotifyQuit();
    // Forgets the memory copy, so the 2 read below can only come from the save made on quitting.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("Level"), "2");
}

namespace {

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // Copies the old value before setenv runs, because the pointer from getenv may stop being
    // valid once the variable changes. The name is kept as a bare pointer and must outlive the
    // object; the string literals used here do.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable did not exist, which is different from an empty
        // value, so it is unset and not set to "".
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(DataFolderTest, TheUsersFolderIgnoresARelativeXdgDataHome) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        // The inner block ends this guard before the next one begins, so the two values of
        // XDG_DATA_HOME do not overlap.
        ScopedEnvironment xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/data/xdg/orvelle-arena");
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", "relative/xdg");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/player/.local/share/orvelle-arena");
}

TEST(DataFolderTest, ARuntimeWithoutAChosenFolderKeepsItsSettingsInMemory) {
    TempDir user;
    // Both variables point at the temporary folder, so a fallback to the default location would
    // leave something there for the emptiness check to find.
    ScopedEnvironment home("HOME", user.Path().c_str());
    ScopedEnvironment xdg("XDG_DATA_HOME", user.Path().c_str());
    const std::filesystem::path saved = Application::PersistentDataPath();
    Application::SetPersistentDataPath({});
    Prefs::Reset();
    {
        LogCapture log;
        Runtime runtime;
        Prefs::SetString("Volume", "0.5");
        runtime.NotifyQuit();
        EXPECT_TRUE(log.Contains("Prefs not saved: no data folder is chosen", LogType::Warning));
    }
    // There is no Reset since the value was set, so this reads the memory copy that outlived the
    // runtime.
    EXPECT_EQ(Prefs::GetString("Volume"), "0.5");
    EXPECT_TRUE(TempDir::List(user.Path()).empty());
    Prefs::Reset();
    Application::SetPersistentDataPath(saved);
}
