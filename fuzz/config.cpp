// Fuzzes the configuration assets: the input replaces one authored asset file, then the whole
// folder is read and checked as a run reads it. Every kind's reader is reached through the file
// the first line names ("equipment-items/VikingAxe.json"). Anything may be refused, with a message
// naming the file; nothing may crash, hang or escape as another exception.

#include "app/Configuration.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Debug.h"
#include "engine/services/SdkStandInConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/shell/bootstrap/GameApplication.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Orvelle::Fuzz;

namespace {

struct State {
    ScratchFolder scratch;
    fs::path root = scratch.Path() / "config";
    std::map<std::string, std::string> authored; // path inside the folder -> text
    std::vector<std::string> names;
};

State& Shared() {
    static State* state = [] {
        auto* s = new State;
        for (const auto& entry : fs::recursive_directory_iterator(AuthoredConfig())) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            const std::string name = fs::relative(entry.path(), AuthoredConfig()).string();
            s->authored[name] = text.str();
            WriteBytes(s->root / name, s->authored[name]);
        }
        for (const auto& [name, text] : s->authored) {
            s->names.push_back(name);
        }
        return s;
    }();
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& state = Shared();
    Engine::Debug::SetLogEnabled(false);
    const NamedInput input = SplitName(data, size);
    std::string name(input.name);
    if (!state.authored.contains(name)) {
        name = state.names[std::hash<std::string_view>{}(input.name) % state.names.size()];
    }
    const fs::path file = state.root / name;
    WriteBytes(file, input.content);

    // The sprite and sound libraries draw and synthesise what they read: only their own kinds
    // need them, every other kind is read and checked as the game reads it.
    std::ostringstream err;
    bool loaded = false;
    if (name.starts_with("sprites/") || name.starts_with("sounds/")) {
        Orvelle::App::Configuration configuration;
        loaded = configuration.Load(state.root, {}, err);
    } else {
        try {
            (void)Core::Bootstrap::GameApplication::LoadAssets(state.root);
            loaded = true;
        } catch (const Engine::AssetError& error) {
            for (const std::string& problem : error.Problems()) {
                err << problem << '\n';
            }
        }
    }
    if (!loaded && err.str().find(fs::path(name).stem().string()) == std::string::npos) {
        Fault("a refused " + name + " is not named in the message:\n" + err.str());
    }
    if (name == "sdk/Sdk.json") {
        try {
            (void)Engine::SdkConfig::ReadFile(file);
        } catch (const Engine::SdkConfigError&) {
        }
    }
    WriteBytes(file, state.authored[name]);
    return 0;
}
