/*
 * Turns the flags of an Availability into notes for the user and into reserved script commands.
 * The caller fetches the flags once and passes them to both functions, so options and scripts are
 * judged by the same values.
 */
#include "app/Availability.h"

namespace Orvelle::App {

Availability BuildAvailability() {
    return Availability{};
}

// Changes no option and only returns text; the two tests are independent, so both notes can
// appear.
std::vector<std::string> UnavailableOptionNotes(const Options& options, const Availability& available) {
    std::vector<std::string> notes;
    if (!options.headless && !available.window) {
        notes.emplace_back("the window is not available in this build: running headless");
    }
    if (options.screenshotFile && !available.screenshots) {
        notes.push_back("--screenshot: not available yet; no image will be written to '" +
                        options.screenshotFile->string() + "'");
    }
    return notes;
}

void RegisterUnavailableScriptCommands(Engine::ScriptCommandRegistry& registry,
                                       const Availability& available) {
    if (!available.screenshots) {
        registry.RegisterUnavailable("screenshot", "this build cannot take screenshots");
    }
}

} // namespace Orvelle::App
