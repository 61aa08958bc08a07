#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvelle::Testing {

/// Sets one stored field of an asset or component through its Fields(visitor) list, as a loader
/// would; throws when no field of that name and type exists.
template <class TOwner, class TValue>
void SetField(TOwner& owner, std::string_view name, TValue value) {
    bool found = false;
    auto visitor = [&](std::string_view fieldName, auto& field, auto... /*required*/) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, TValue>) {
            if (fieldName == name) {
                field = value;
                found = true;
            }
        }
    };
    owner.Fields(visitor);
    if (!found) {
        throw std::invalid_argument("no field " + std::string(name) + " of that type");
    }
}

} // namespace Orvelle::Testing
