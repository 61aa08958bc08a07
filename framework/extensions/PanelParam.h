#pragma once

#include "engine/di/DiContainer.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvelle::Core::Extensions {

/// One object to publish in a container under a key: bound as its type T, or, for interface
/// binding, as each interface listed (C++ cannot list a type's interfaces by itself).
class PanelParam {
public:
    /// `data` as T; `PanelParam::Of<IFirst, ISecond>(data)` also names the interfaces it is
    /// published as by interface binding.
    template <class... TInterfaces, class T>
    [[nodiscard]] static PanelParam Of(T* data);

    [[nodiscard]] bool IsNone() const { return _isNone; }
    /// Binds the object as T under `key`, replacing an earlier binding of T under that key.
    void BindAsType(Engine::DiContainer& container, const std::string& key) const {
        _bindAsType(container, key);
    }
    /// The same for each listed interface; T itself is not bound.
    void BindAsInterfaces(Engine::DiContainer& container, const std::string& key) const {
        _bindAsInterfaces(container, key);
    }

    /// Binds `data` as TBound under `key`, replacing an earlier binding of TBound under that key.
    template <class TBound>
    static void Rebind(Engine::DiContainer& container, const std::string& key, TBound* data) {
        if (container.HasBinding<TBound>(key)) {
            container.Unbind<TBound>(key);
        }
        container.Bind<TBound>(key).FromInstance(data);
    }

private:
    using Binder = std::function<void(Engine::DiContainer&, const std::string&)>;
    PanelParam(bool isNone, Binder asType, Binder asInterfaces)
        : _isNone(isNone), _bindAsType(std::move(asType)), _bindAsInterfaces(std::move(asInterfaces)) {}

    bool _isNone;
    Binder _bindAsType;
    Binder _bindAsInterfaces;
};

/// Keys and objects in the order they are published.
using PanelParams = std::vector<std::pair<std::string, PanelParam>>;

template <class... TInterfaces, class T>
PanelParam PanelParam::Of(T* data) {
    static_assert((std::is_base_of_v<TInterfaces, T> && ...), "every interface listed must be a base of T");
    return PanelParam(
        data == nullptr, [data](Engine::DiContainer& c, const std::string& key) { Rebind<T>(c, key, data); },
        [data](Engine::DiContainer& c, const std::string& key) {
            (Rebind<TInterfaces>(c, key, static_cast<TInterfaces*>(data)), ...);
        });
}

} // namespace Orvelle::Core::Extensions
