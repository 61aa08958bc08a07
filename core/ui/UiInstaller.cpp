/*
 * Binds the UI manager as one shared instance, created without waiting for a request.
 */
#include "core/ui/UiInstaller.h"

#include "core/ui/UiManager.h"

void UiInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Orvelle::Core::Ui::UiManager>().AsSingle().NonLazy();
}
