#pragma once

#include "engine/backend/IBackend.h"
#include "engine/backend/SdlBackendOptions.h"

#include <memory>
#include <string>

namespace Orvelle::App {

/// The SDL backend (window, offscreen drawing, sound, screenshots) lives in a module of its own,
/// "orvelle-sdl.so", loaded the first time a run needs it: headless runs that draw nothing never
/// load SDL and the libraries it pulls in. The module is looked for next to the executable, then
/// where the build put it. Once loaded it stays for the rest of the process.
class SdlBackendModule {
public:
    /// The module's file name.
    static constexpr const char* FileName = "orvelle-sdl.so";

    /// A started SDL backend, or null with the reason in `error` (the module cannot be loaded, or
    /// SDL cannot start).
    [[nodiscard]] static std::unique_ptr<Engine::IBackend> Create(const Engine::SdlBackendOptions& options,
                                                                  std::string* error);
};

} // namespace Orvelle::App
