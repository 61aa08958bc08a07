/*
 * Provides two fixtures, one on top of the other, for tests of scene switching and of the road of
 * levels. The lower one registers four gameplay scenes whose roots write their Init and Dispose to
 * a shared journal, and sets up the real switcher with its curtain. The upper one adds the level
 * manager and its services, made from asset files that the test describes. A test on the upper
 * fixture must call Build before it uses any of them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/bootstrap/SceneBootstrap.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/installers/ProjectInstaller.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/levels/UnlimitLevelsService.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/support/ShellTest.h"
#include "game/support/TestAssets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// Records the order of what happens during scene switches.
struct SwitchJournal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

/// A gameplay scene's root that only notes its Init and its Dispose.
class RecordingBootstrap : public ::Core::Bootstrap::SceneBootstrap {
public:
    // The scene builder sets this right after adding the component. Init relies on it without a
    // check, while Dispose writes nothing when it is null.
    SwitchJournal* journal = nullptr;
    void Init() override {
        // When Init runs, the previous gameplay scene must be gone.
        int loaded = 0;
        auto& scenes = Engine::SceneManager::Get();
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            const std::string& name = scenes.GetSceneAt(i)->Name();
            // Gameplay scenes are told by "Scene" in their names, which all four registered names
            // contain. An earlier scene still loaded would raise the number in the journal entry.
            loaded += name.find("Scene") != std::string::npos ? 1 : 0;
        }
        journal->Add("init " + GetGameObject()->GetScene()->Name() + " with " + std::to_string(loaded) +
                     " gameplay scenes loaded");
    }
    void Dispose() override {
        // A repeated Dispose leaves no second entry, so the journal shows one per root.
        if (!_disposed && journal != nullptr) {
            journal->Add("dispose " + GetGameObject()->GetScene()->Name());
        }
        _disposed = true;
    }

protected:
    void Construct(Engine::DiContainer&) override {}

private:
    bool _disposed = false;
};

/// A runtime with the four gameplay scenes (recording roots) and the scene switcher with its curtain.
class SwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's statics are reset before the runtime exists, so nothing from an earlier test
        // reaches it.
        ResetGameStatics(folder.Path());
        runtime = std::make_unique<Engine::Runtime>();
        for (const char* name :
             {"EquipmentStageScene", "BossFightScene", "AIFightScene", "ArenaFightScene"}) {
            RegisterScene(name);
        }
        // The switcher hangs under an object in the persistent scene, because it has to outlive
        // the gameplay scenes it replaces.
        Engine::GameObject* holder =
            Engine::GameObject::Create("Project", runtime->Scenes().PersistentScene());
        Engine::GameObject* copy = Engine::Instantiate(
            ::Core::Installers::ProjectInstaller::ScenesSwitcherTemplate(), holder->GetTransform());
        switcher = copy->GetComponent<::Core::Scenes::ScenesSwitcher>();
        view = switcher->View();
    }
    void TearDown() override {
        // The runtime goes first, while the statics are still in place; only then are they reset
        // for the next test.
        runtime.reset();
        ResetGameStatics(folder.Path());
    }
    void RegisterScene(const std::string& name) {
        // The builder runs later, when the scene is loaded, so it keeps its own copy of the name.
        runtime->Scenes().Register(name, [this, name](Engine::Scene&) {
            Engine::GameObject::Create(name + "Root")->AddComponent<RecordingBootstrap>()->journal = &journal;
        });
        loads[name] = 0;
    }
    [[nodiscard]] float CurtainAlpha() const { return view->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    // Counts loaded scenes with exactly this name: 0 means unloaded, and 2 would mean that the
    // same scene was loaded twice.
    [[nodiscard]] int Copies(const std::string& name) const {
        int copies = 0;
        auto& scenes = Engine::SceneManager::Get();
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            copies += scenes.GetSceneAt(i)->Name() == name ? 1 : 0;
        }
        return copies;
    }
    // Returns false if the switch is still going after maxFrames. With no switch under way the
    // condition already holds, so start one before calling this.
    bool RunUntilIdle(int maxFrames = 600) {
        return runtime->RunUntil([this] { return !switcher->IsSwitching(); }, maxFrames);
    }

    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    ::Core::Scenes::ScenesSwitcher* switcher = nullptr;
    ::Core::Scenes::ScenesSwitcherView* view = nullptr;
    // The roots hold its address. TearDown drops the runtime before this member is destroyed, so a
    // Dispose during shutdown can still write here.
    SwitchJournal journal;
    std::map<std::string, int> loads;
    Engine::LogCapture log;
};

/// The level manager over a test road, its services, and the switcher with recording scenes.
class LevelRoadTest : public SwitcherTest {
protected:
    /// Writes the road (see TestAssets::WriteRoad), a progression and a roster, then builds the
    /// manager. Hero i is "Hero<i>" (asset "H<i>"), unlocked from the i-th requirement level.
    void Build(const std::string& kinds,
               const Engine::Json::Value& progression = Engine::Json::Value::object(),
               const std::vector<int>& heroLevels = {0}) {
        using Engine::Json::Value;
        assets.WriteRoad(kinds);
        assets.WriteProgression(progression);
        Value infos = Value::array();
        // Levels {0, 3} give Hero0 from asset H0 at requirement level 0 and Hero1 from asset H1 at
        // level 3.
        for (size_t i = 0; i < heroLevels.size(); ++i) {
            const std::string asset = "H" + std::to_string(i);
            assets.Write("heroes", asset,
                         Value::object({{"_characterContextInfo",
                                         Value::object({{"Name", "Hero" + std::to_string(i)}})}}));
            infos.push_back(Value::object({{"CharacterConfig", asset}, {"RequirementLevel", heroLevels[i]}}));
        }
        assets.Write("hero-rosters", "Roster", Value::object({{"_openCharacterInfos", infos}}));
        // Every file must be written before Load, and the lookups below need the loaded assets.
        assets.Load();
        const auto& road = assets.Assets().Get<::Core::Configs::Levels::LevelsData>("Road");
        progress = std::make_unique<::Core::Levels::GameProgressService>();
        unlimited = std::make_unique<::Core::Levels::UnlimitLevelsService>(
            assets.Assets().Get<::Core::Configs::Levels::LevelsProgressionConfig>("Progression"), road);
        heroes = std::make_unique<::Core::Heroes::SwitchCharacterService>(
            assets.Assets().Get<::Core::Heroes::CharactersData>("Roster"));
        levels = std::make_unique<::Core::Levels::GameLevelsManager>(road, *switcher, *progress);
        // The manager and the hero service need each other, so both are created first and
        // connected afterwards. The switcher gets the manager last, once it has its services.
        levels->Construct(*unlimited, *heroes);
        heroes->Construct(*levels);
        switcher->Init(*levels);
    }
    /// The level numbers the progress entries of the current list stand for.
    [[nodiscard]] std::vector<int> ListLevels() const {
        std::vector<int> numbers;
        // Keeps the order of the entries, so a test can compare the whole list at once.
        for (const auto& entry : progress->GameProgressDatas()) {
            numbers.push_back(entry.Level);
        }
        return numbers;
    }

    TestAssets assets;
    // This and the three pointers below are null until Build has run.
    std::unique_ptr<::Core::Levels::GameProgressService> progress;
    std::unique_ptr<::Core::Levels::UnlimitLevelsService> unlimited;
    std::unique_ptr<::Core::Heroes::SwitchCharacterService> heroes;
    // Declared last and so destroyed first, while the services it was given by reference still
    // exist.
    std::unique_ptr<::Core::Levels::GameLevelsManager> levels;
};

} // namespace Orvelle::Testing
