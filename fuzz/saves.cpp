// Fuzzes the saves a start reads: the input replaces one file of a played data folder (the Player
// record, a hero file or the Prefs file), then the game starts on it in-process and quits. The start
// must reach the equipping scene without an error, and every file left in the folder must parse.

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "fuzz/FuzzSupport.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/bootstrap/GameBootstrap.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/sound/SoundManager.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Orvelle::Fuzz;

namespace {

void ResetGameStatics(const fs::path& dataFolder) {
    Engine::DiContainer::ResetApplication();
    Engine::Application::Reset();
    Engine::Application::SetPersistentDataPath(dataFolder);
    Orvelle::Core::Ui::Data::ResetFileDataPath();
    Engine::Prefs::Reset();
    Engine::PublisherSdk::Reset();
    Engine::Haptics::Reset();
    Engine::RenderSettings::Reset();
    Orvelle::Core::Ui::CoreUiEvents::Reset();
    ::Core::Scenes::SceneLoader::Reset();
    Tools::Singleton<Sound::SoundManager>::ResetInstance();
    Tools::Singleton<>::ResetQuitting();
    Engine::Debug::SetLogEnabled(false);
}

Core::Bootstrap::GameBootstrap* Bootstrap() {
    for (Engine::GameObject* root : Engine::SceneManager::Get().PersistentScene().GetRootGameObjects()) {
        if (auto* bootstrap = root->GetComponent<Core::Bootstrap::GameBootstrap>()) {
            return bootstrap;
        }
    }
    return nullptr;
}

/// Starts the game over the data folder, runs start-up and quits; false when the equipping scene
/// was not reached.
bool StartAndQuit(const fs::path& dataFolder, const std::shared_ptr<Engine::Assets>& assets) {
    ResetGameStatics(dataFolder);
    // The configuration is read once: each start binds it, as the app does.
    Engine::DiContainer::Application().Bind<Engine::Assets>().FromInstance(assets);
    Engine::SdkStandInConfig sdk;
    sdk.InitializeAfterFrames = 0;
    Engine::PublisherSdk::UseStandInConfig(sdk);
    bool reached = false;
    {
        auto runtime = std::make_unique<Engine::Runtime>();
        Core::Bootstrap::GameApplication game(AuthoredConfig());
        game.Start(*runtime);
        reached = runtime->RunUntil(
            [] {
                auto* bootstrap = Bootstrap();
                return bootstrap != nullptr && bootstrap->IsFinished() &&
                       Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                       !Engine::DiContainer::Application()
                            .Resolve<Core::Scenes::ScenesSwitcher>()
                            .IsSwitching();
            },
            1200);
        runtime->NotifyQuit();
    }
    ResetGameStatics(dataFolder);
    return reached;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every save file of the folder by its path inside it, after a first start and quit.
std::map<std::string, std::string> PlayedFiles(const fs::path& dataFolder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files[fs::relative(entry.path(), dataFolder).string()] = ReadAll(entry.path());
        }
    }
    return files;
}

struct State {
    std::shared_ptr<Engine::Assets> assets = Core::Bootstrap::GameApplication::LoadAssets(AuthoredConfig());
    ScratchFolder scratch;
    fs::path data = scratch.Path() / "data";
    std::map<std::string, std::string> played; // a played folder: what each input starts from
    std::vector<std::string> names;
};

State& Shared() {
    static State* state = [] {
        auto* s = new State;
        fs::create_directories(s->data);
        if (!StartAndQuit(s->data, s->assets)) {
            Fault("a first start does not reach the equipping scene");
        }
        s->played = PlayedFiles(s->data);
        // A first start stores no settings yet; a player's Prefs file is read on every start too.
        s->played.emplace("prefs.json", "{\"Music\": \"true\", \"Sound\": \"false\"}");
        for (const auto& [name, text] : s->played) {
            s->names.push_back(name);
        }
        if (s->names.empty()) {
            Fault("a first start and quit writes no saves");
        }
        return s;
    }();
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& state = Shared();
    const NamedInput input = SplitName(data, size);
    std::string name(input.name);
    if (!state.played.contains(name)) {
        name = state.names[std::hash<std::string_view>{}(input.name) % state.names.size()];
    }

    std::error_code ec;
    fs::remove_all(state.data, ec);
    for (const auto& [file, text] : state.played) {
        WriteBytes(state.data / file, file == name ? input.content : std::string_view(text));
    }

    int errors = 0;
    std::string firstError;
    const int sink = Engine::Debug::AddSink([&](Engine::LogType type, std::string_view text) {
        if (type == Engine::LogType::Error && errors++ == 0) {
            firstError = text;
        }
    });
    const bool reached = StartAndQuit(state.data, state.assets);
    Engine::Debug::RemoveSink(sink);
    if (!reached) {
        Fault("a start over a bad " + name + " does not reach the equipping scene");
    }
    if (errors > 0) {
        Fault("a start over a bad " + name + " logs an error: " + firstError);
    }
    for (const auto& entry : fs::recursive_directory_iterator(state.data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue; // set-aside copies and the analytics log
        }
        try {
            (void)Engine::Json::Parse(ReadAll(entry.path()));
        } catch (const Engine::Json::JsonError& error) {
            Fault("after a start over a bad " + name + ", " + entry.path().string() +
                  " does not parse: " + error.what());
        }
    }
    return 0;
}
