/*
 * Makes the panel manager available through the container passed in.
 */
#include "framework/ui/UiInstaller.h"

#include "framework/ui/UiManager.h"

void UiInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Orvelle::Core::Ui::UiManager>().AsSingle().NonLazy();
}
