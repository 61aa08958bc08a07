#pragma once

#include "app/Options.h"
#include "engine/scripting/ScriptCommandRegistry.h"

#include <string>
#include <vector>

namespace Orvelle::App {

/// The parts of the app whose subsystems are not in this build yet. This is the one place that
/// knows: each of them flips here when its subsystem lands.
struct Availability {
    bool window = false;
    bool screenshots = false;
};

/// What this build has.
[[nodiscard]] Availability BuildAvailability();

/// One line for each requested option this build cannot honour yet (the run goes on without it).
[[nodiscard]] std::vector<std::string> UnavailableOptionNotes(const Options& options,
                                                              const Availability& available);

/// Reserves the script commands whose subsystems are missing, so a script using them is turned
/// down before the run instead of failing halfway.
void RegisterUnavailableScriptCommands(Engine::ScriptCommandRegistry& registry,
                                       const Availability& available);

} // namespace Orvelle::App
