#pragma once

#include "engine/di/DiContainer.h"

/// Binds a plain panel manager (Orvelle::Core::Ui::UiManager) as itself: one instance, made when
/// the container makes its eager bindings. Add it to a context as an installer. The game binds its
/// own manager through its own installer instead.
class UiInstaller {
public:
    static void InstallBindings(Engine::DiContainer& container);
};
