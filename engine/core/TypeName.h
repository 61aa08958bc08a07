#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The readable name of a type ("Engine::Transform"), for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string TypeName() {
    return TypeName(typeid(T));
}

/// The name without namespaces ("Transform").
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
