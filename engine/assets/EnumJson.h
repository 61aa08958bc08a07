#pragma once

#include "engine/storage/Json.h"

#include <array>
#include <string>

namespace Engine::Json {

/// Reads an enumeration written by name in a configuration asset; `names` lists the names in the
/// order of the values (0, 1, 2, ...). Anything else fails, listing the names.
template <class E, size_t N>
void ReadEnumName(const Value& json, E& out, Reader& reader, const std::array<const char*, N>& names) {
    std::string list;
    for (const char* name : names) {
        list += list.empty() ? "" : ", ";
        list += name;
    }
    if (!json.is_string()) {
        reader.FailExpected("one of " + list, json);
    }
    const auto& text = json.get_ref<const std::string&>();
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    }
    reader.Fail("expected one of " + list + ", found \"" + text + "\"");
}

/// The name of `value` in `names` (as ReadEnumName reads them).
template <class E, size_t N>
[[nodiscard]] Value WriteEnumName(E value, const std::array<const char*, N>& names) {
    auto index = static_cast<size_t>(value);
    return index < N ? Value(names[index]) : Value(static_cast<int>(value));
}

} // namespace Engine::Json
