/*
 * Registers the exclusive run queue with the container.
 */
#include "game/shell/heroes/SoloInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/shell/heroes/SoloThread.h"

#include <memory>

namespace Core::Heroes {

void SoloInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<SoloThread>().FromFactory(
        [](Engine::DiContainer&) { return std::make_shared<SoloThread>(); });
    // Forwards to the class binding, so users of either type take turns in one queue.
    container.Bind<ISoloThread>().To<SoloThread>();
}

} // namespace Core::Heroes
