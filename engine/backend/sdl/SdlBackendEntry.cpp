// The door into the SDL backend when it is built as a module that the application loads only
// when a window or a picture is wanted (see app/SdlBackendModule.h).
#include "engine/backend/sdl/SdlBackend.h"

extern "C" Engine::IBackend* OrvelleCreateSdlBackend(const Engine::SdlBackendOptions* options,
                                                     std::string* error) {
    return Engine::SdlBackend::Create(*options, error).release();
}
