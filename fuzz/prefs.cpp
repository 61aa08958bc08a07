// Fuzzes the Prefs file: a file that is a store is taken whole and kept through a save; anything
// else is set aside and the store starts empty. Either way the next save lands.

#include "engine/storage/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Json.h"
#include "fuzz/FuzzSupport.h"

#include <map>
#include <optional>
#include <string>

using namespace Orvelle::Fuzz;

namespace {

using Values = std::map<std::string, std::string>;

std::optional<Values> AsStore(std::string_view text) {
    try {
        return Engine::Json::FromText<Values>(std::string(text));
    } catch (const Engine::Json::JsonError&) {
        return std::nullopt;
    }
}

void ExpectHeld(const Values& values, const char* when) {
    for (const auto& [key, value] : values) {
        if (!Engine::Prefs::Has(key) || Engine::Prefs::GetString(key) != value) {
            Fault(std::string("a stored key is lost or changed ") + when + ": " + key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFolder scratch;
    Engine::Debug::SetLogEnabled(false);
    std::error_code ec;
    std::filesystem::remove_all(scratch.Path(), ec);
    std::filesystem::create_directories(scratch.Path());
    Engine::Application::SetPersistentDataPath(scratch.Path());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WriteBytes(Engine::DataPath::PrefsFile(), text);

    Engine::Prefs::Reset();
    std::optional<Values> expected = AsStore(text);
    // The file is read on first use.
    (void)Engine::Prefs::Has("");
    if (expected) {
        ExpectHeld(*expected, "on reading");
    } else {
        expected.emplace();
    }
    Engine::Prefs::SetString("Fuzz.Written", "yes");
    (*expected)["Fuzz.Written"] = "yes";
    if (!Engine::Prefs::Save()) {
        Fault("the store cannot be saved after reading a bad file");
    }
    Engine::Prefs::Reset();
    ExpectHeld(*expected, "through a save");
    Engine::Prefs::Reset();
    return 0;
}
