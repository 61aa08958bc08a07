// Fuzzes the --sdk-config file read over the authored SDK configuration: it is taken whole, with
// values the stand-in can work with, or refused with a message and nothing changed.

#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/Json.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace Orvelle::Fuzz;

namespace {

struct State {
    ScratchFolder scratch;
    std::filesystem::path file = scratch.Path() / "sdk-config.json";
    Engine::SdkStandInConfig authored =
        Engine::SdkConfig::ReadFile(AuthoredConfig() / "sdk" / "Sdk.json").StandIn;
    std::string authoredText = Engine::Json::ToText(authored);
};

State& Shared() {
    static State* state = new State;
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& state = Shared();
    WriteBytes(state.file, std::string_view(reinterpret_cast<const char*>(data), size));
    Engine::SdkStandInConfig config = state.authored;
    try {
        config.ReadOverFile(state.file);
    } catch (const Engine::SdkConfigError& error) {
        if (std::string(error.what()).find(state.file.string()) == std::string::npos) {
            Fault(std::string("a refusal that does not name the file: ") + error.what());
        }
        if (Engine::Json::ToText(config) != state.authoredText) {
            Fault("a refused file changed the configuration");
        }
        return 0;
    }
    if (!config.Problems().empty()) {
        Fault("an accepted file leaves problems: " + config.Problems().front());
    }
    // What was taken is written and read back the same.
    const std::string text = Engine::Json::ToText(config);
    if (Engine::Json::ToText(Engine::Json::FromText<Engine::SdkStandInConfig>(text)) != text) {
        Fault("an accepted configuration does not read back as written");
    }
    return 0;
}
