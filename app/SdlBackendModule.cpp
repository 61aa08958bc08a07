/*
 * Finds a shared library at run time, takes one factory function from it and makes backends with
 * that. The first Create call runs the search and keeps the result, a function pointer or an error
 * text, in statics that later calls reuse, so a failed search is not repeated either. Load tries
 * the candidate paths in order and stops at the first that yields the factory.
 */
#include "app/SdlBackendModule.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include <dlfcn.h>

namespace Orvelle::App {

namespace {

using CreateFunction = Engine::IBackend* (*)(const Engine::SdlBackendOptions*, std::string*);

// After Load exactly one of the two is filled: an error text is written only when no factory was
// found.
struct LoadedModule {
    CreateFunction create = nullptr;
    std::string error;
};

std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // Following this link keeps the lookup independent of the working directory; if it cannot be
    // read, this candidate is left out.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        paths.push_back(self.parent_path() / SdlBackendModule::FileName);
    }
#ifdef ORVELLE_SDL_MODULE_PATH
    paths.emplace_back(ORVELLE_SDL_MODULE_PATH);
#endif
    return paths;
}

LoadedModule Load() {
    LoadedModule loaded;
    std::string reasons;
    for (const std::filesystem::path& path : Candidates()) {
        std::error_code ec;
        // With an error code passed, a failed check counts as absent instead of throwing, and adds
        // nothing to the reasons.
        if (!std::filesystem::exists(path, ec)) {
            continue;
        }
        // The module's engine calls bind to this executable's engine, so both share one state.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            // Reading dlerror also clears it, so it is called once and kept.
            const char* reason = dlerror();
            reasons +=
                std::string(reasons.empty() ? "" : "; ") + (reason != nullptr ? reason : path.string());
            continue;
        }
        loaded.create = reinterpret_cast<CreateFunction>(dlsym(module, "OrvelleCreateSdlBackend"));
        if (loaded.create != nullptr) {
            return loaded;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + path.string() + " is not the SDL backend";
    }
    loaded.error = "the SDL backend module (" + std::string(SdlBackendModule::FileName) +
                   ") cannot be loaded" +
                   (reasons.empty() ? std::string(": it is not installed") : ": " + reasons);
    return loaded;
}

} // namespace

std::unique_ptr<Engine::IBackend> SdlBackendModule::Create(const Engine::SdlBackendOptions& options,
                                                           std::string* error) {
    static std::once_flag once;
    static LoadedModule loaded;
    std::call_once(once, [] { loaded = Load(); });
    if (loaded.create == nullptr) {
        if (error != nullptr) {
            *error = loaded.error;
        }
        return nullptr;
    }
    // The caller owns the result, and the factory reports its own failures through the caller's
    // error pointer.
    return std::unique_ptr<Engine::IBackend>(loaded.create(&options, error));
}

} // namespace Orvelle::App
