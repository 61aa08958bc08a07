/*
 * Walks the pairs in order and lets each PanelParam bind itself in the application container, so
 * when a key repeats for the same type the later pair wins.
 */
#include "framework/extensions/ContainerExtensions.h"

namespace Orvelle::Core::Extensions {

void ContainerExtensions::AddPanelsParams(const PanelParams& addParams) {
    for (const auto& [key, data] : addParams) {
        if (!data.IsNone()) {
            data.BindAsType(Engine::DiContainer::Application(), key);
        }
    }
}

void ContainerExtensions::AddPanelsParamsWithInterfaceBinding(const PanelParams& addParams) {
    for (const auto& [key, data] : addParams) {
        if (!data.IsNone()) {
            data.BindAsInterfaces(Engine::DiContainer::Application(), key);
        }
    }
}

} // namespace Orvelle::Core::Extensions
