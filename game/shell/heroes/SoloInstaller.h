#pragma once

namespace Engine {
class DiContainer;
}

namespace Core::Heroes {

/// Binds one SoloThread, made on first use, as itself and as ISoloThread.
class SoloInstaller {
public:
    static void InstallBindings(Engine::DiContainer& container);
};

} // namespace Core::Heroes
