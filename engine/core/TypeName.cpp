/*
 * Turns the compiler's type names into readable text with the C++ ABI demangler, and can cut off
 * leading namespaces.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = TypeName(type);
    // Strip namespaces outside any template argument list.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // Only separators outside angle brackets count, so "Engine::Box<Engine::Item>" becomes
            // "Box<Engine::Item>".
            start = i + 2;
        }
    }
    return full.substr(start);
}

} // namespace Engine
