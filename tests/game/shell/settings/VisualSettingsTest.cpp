/*
 * Checks how a level's look reaches the screen: one service publishes the current visual setting,
 * another copies fog data into the engine's global render settings. The first two tests use these
 * services alone; the others start the game at a chosen level by writing a player file. There the
 * equipping scene makes the look current, and the fog follows once a fight scene is running.
 */
#include "engine/render/RenderSettings.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/configs/VisualSetting.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/settings/FogService.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tools/Timer.h"
#include "game/support/ShellTest.h"

#include <fstream>

using Core::Configs::Visual::FogData;
using Orvelle::Testing::ShellTest;

namespace {

TEST(FogServiceTest, AppliesEveryFogValueAndLeavesTheFogAloneWithoutData) {
    // Render settings are global to the process, so they are reset here and again at the end to
    // keep values from leaking between tests.
    Engine::RenderSettings::Reset();
    Core::Visual::FogService fog;
    fog.SetLightningSettings(nullptr);
    EXPECT_EQ(Engine::RenderSettings::GetFogSettings().enabled, false);

    FogData data;
    data.Fog = true;
    data.FogColor = {0.1f, 0.2f, 0.3f, 0.4f};
    data.FogMode = Core::Configs::Visual::FogMode::Linear;
    data.FogDensity = 0.05f;
    data.FogStartDistance = 12.0f;
    data.FogEndDistance = 70.0f;
    fog.SetLightningSettings(&data);
    // A null after real data has to keep the applied fog; if null meant "switch off", the checks
    // below would fail.
    fog.SetLightningSettings(nullptr);
    const Engine::FogSettings& applied = Engine::RenderSettings::GetFogSettings();
    EXPECT_TRUE(applied.enabled);
    EXPECT_EQ(applied.color.b, 0.3f);
    EXPECT_EQ(applied.color.a, 0.4f);
    // The config and the engine have separate fog mode enums, so this checks the mapping between
    // them.
    EXPECT_EQ(applied.mode, Engine::FogMode::Linear);
    EXPECT_EQ(applied.density, 0.05f);
    EXPECT_EQ(applied.startDistance, 12.0f);
    EXPECT_EQ(applied.endDistance, 70.0f);
    Engine::RenderSettings::Reset();
}

TEST(VisualSettingServiceTest, EverySettingIsToldAlsoWhenUnchanged) {
    Core::Visual::VisualSettingService service;
    EXPECT_EQ(service.VisualSetting.Value(), nullptr);
    Core::Configs::Visual::VisualSetting look;
    int told = 0;
    Engine::Subscription sub = service.VisualSetting.OnValueChanged().Subscribe([&](auto) { ++told; });
    service.SetVisualSetting(look);
    service.SetVisualSetting(look);
    // The same look is set twice and still counts as two notifications: listeners are told about
    // each call, with no comparison against the old value.
    EXPECT_EQ(told, 2);
    // The service hands back the address it was given, not a copy, so a look has to outlive its
    // use as the current setting.
    EXPECT_EQ(service.VisualSetting.Value(), &look);
}

class GameplayScenesTest : public ShellTest {
protected:
    // Starts the game at a level, for instance StartAt(4) with {"LevelIndex": 4} in the player
    // file. The file is written before Fresh and Start so that start-up finds it; the temporary
    // stream closes at the end of its statement. A failed ASSERT in here leaves only this helper,
    // so callers still check what they use.
    void StartAt(int levelIndex) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << levelIndex << "}";
        Fresh();
        Start();
        ASSERT_TRUE(RunStartUp());
    }
    // Returns null both when the equipping scene is not loaded and when none of its root objects
    // has the bootstrapper, so callers check before using it.
    Core::Bootstrap::EquipmentStageSceneBootstrapper* Equipping() const {
        Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName("EquipmentStageScene");
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* bootstrapper = root->GetComponent<Core::Bootstrap::EquipmentStageSceneBootstrapper>()) {
                return bootstrapper;
            }
        }
        return nullptr;
    }
    const Core::Configs::Visual::VisualSetting* Look() const {
        return Resolve<Core::Visual::VisualSettingService>().VisualSetting.Value();
    }
};

TEST_F(GameplayScenesTest, TheStageTimerIsTheLevelsFixedSecondsOrThePlayersTimerStat) {
    struct Case {
        int levelIndex;
        float seconds;
    };
    for (const Case c : {Case{0, 45.0f}, Case{1, 40.0f}, Case{4, 50.0f}}) {
        StartAt(c.levelIndex);
        ASSERT_NE(Equipping(), nullptr);
        EXPECT_EQ(Equipping()->StageTimer()->MaxTime(), c.seconds) << c.levelIndex;
        EXPECT_EQ(Equipping()->AdditionalTimer()->MaxTime(), 15.0f);
        // Ends this game so that the next case can write another level index and start afresh.
        Quit();
    }
}

TEST_F(GameplayScenesTest, EachSceneMakesItsLevelsLookCurrentAndTheFightAppliesItsFog) {
    StartAt(10); // SciFi boss
    ASSERT_NE(Look(), nullptr);
    EXPECT_EQ(Look()->Type, Core::Environment::TypeEnvironment::SciFi);
    // The look is already current here, yet fog stays off: choosing a look does not apply its fog.
    EXPECT_FALSE(Engine::RenderSettings::Fog());

    auto& levels = Resolve<Core::Levels::GameLevelsManager>();
    levels.LoadFight();
    // LoadFight only starts the switch, so the scene name and fog are read after the switcher is
    // idle and two more frames have run.
    ASSERT_TRUE(runtime->RunUntil([this] { return !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching(); }));
    runtime->RunFrames(2);
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "BossFightScene");
    const FogData& bossFog = Look()->FogSettingsBoss.Get();
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_EQ(Engine::RenderSettings::FogDensity(), bossFog.FogDensity);
    EXPECT_EQ(Engine::SceneManager::Get().GetSceneByName("EquipmentStageScene"), nullptr);

    // On to the AI level: back to equipping, then its fight with the rival's fog (switched off there).
    levels.LoadNextLevel();
    // The return to equipping has to finish first, so that LoadFight starts from the new level's
    // equipping scene.
    ASSERT_TRUE(runtime->RunUntil([this] { return !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching(); }));
    levels.LoadFight();
    ASSERT_TRUE(runtime->RunUntil([this] { return !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching(); }));
    runtime->RunFrames(2);
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "AIFightScene");
    EXPECT_FALSE(Engine::RenderSettings::Fog());
    // Fog is off in this fight, but the density still matches the rival's data. That proves the
    // data was applied, and that the boss fog was not merely disabled.
    EXPECT_EQ(Engine::RenderSettings::FogDensity(), Look()->FogSettingsAIBoss->FogDensity);
}

} // namespace
