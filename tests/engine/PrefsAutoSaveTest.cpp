/*
 * Runs a PrefsAutoSave component inside the test runtime and checks that pausing and quitting
 * write the preferences to disk. SetUp points the data path at a temporary folder before it resets
 * Prefs, and a Tick lets the new component join the runtime. The tests then drive the pause and
 * quit notifications and read the result back from the file.
 */
#include "engine/storage/PrefsAutoSave.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class PrefsAutoSaveTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(data.Path());
        Prefs::Reset();
        GameObject::Create("Services")->AddComponent<PrefsAutoSave>();
        Tick();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Prefs::Reset();
        Application::Reset();
    }
    /// What the file on disk says, read afresh.
    static std::string Stored(const std::string& key) {
        // Dropping the memory copy forces the next read to load the file; unsaved changes are lost
        // here.
        Prefs::Reset();
        return Prefs::GetString(key, "<none>");
    }

    Orvelle::Testing::TempFolder data;
};

TEST_F(PrefsAutoSaveTest, SettingsAreSavedWhenTheGameGoesToTheBackgroundAndWhenItQuits) {
    Prefs::SetString("Music", "off");
    runtime->SetApplicationPaused(false);
    EXPECT_FALSE(std::filesystem::exists(DataPath::PrefsFile())) << "coming back saves nothing";
    runtime->SetApplicationPaused(true);
    EXPECT_EQ(Stored("Music"), "off");

    Prefs::SetString("Music", "on");
    runtime->NotifyQuit();
    EXPECT_EQ(Stored("Music"), "on");
}

} // namespace
