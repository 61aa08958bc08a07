#pragma once

#include "engine/di/DiContainer.h"
#include "framework/extensions/PanelParam.h"

#include <string>

namespace Orvelle::Core::Extensions {

/// Publishes objects by key in the application container, and reads them back.
class ContainerExtensions {
public:
    /// Binds `data` as T (its type at the call site) under the id `key`, replacing an earlier
    /// binding of T under that key. Nothing for no data.
    template <class T>
    static void AddPanelsParams(const std::string& key, T* data) {
        if (data != nullptr) {
            PanelParam::Rebind<T>(Engine::DiContainer::Application(), key, data);
        }
    }
    /// The same for every pair, in order; entries without data are skipped.
    static void AddPanelsParams(const PanelParams& addParams);
    /// For every pair, binds the object as each of its listed interfaces under the key (replacing
    /// earlier bindings); its own type is not bound. Entries without data are skipped.
    static void AddPanelsParamsWithInterfaceBinding(const PanelParams& addParams);

    /// The T bound under `key`; throws Engine::DiError when there is none or its object was destroyed.
    template <class T>
    [[nodiscard]] static T& GetDataFromContainer(const std::string& key) {
        return Engine::DiContainer::Application().Resolve<T>(key);
    }
};

} // namespace Orvelle::Core::Extensions
