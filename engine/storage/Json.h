#pragma once

#include "engine/storage/JsonError.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/JsonWriter.h"

#include <string>
#include <string_view>

/// JSON for saves and configuration assets. A record names its members once:
///
///     struct WindowState {
///         int Width = 0;
///         std::vector<PanelState> Panels;
///         template <class V>
///         void Fields(V& v) { v("Width", Width); v("Panels", Panels); }
///     };
///
/// and is written with ToJson/ToText and read with FromJson/FromText. Members are written in the
/// order Fields names them. bool, integers, float, double, std::string, enums (as their integers),
/// records, std::vector, std::array, std::map / std::unordered_map (string, integer or enum keys),
/// std::optional, std::unique_ptr and std::shared_ptr (empty as null) work out of the box; other
/// types specialise Adapter. Reading leaves members the JSON lacks at their values before the read
/// and fails with a JsonError naming the field path on a value of the wrong type or range. Values are
/// read in place (containers are sized first, then filled), so a ReadHook may keep pointers into the
/// object being read.
namespace Engine::Json {

/// The JSON form of a value.
template <class T>
[[nodiscard]] Value ToJson(const T& value) {
    Writer writer;
    return writer.Write(value);
}

/// Reads `json` into `out`, in place.
template <class T>
void FromJson(const Value& json, T& out, const ReadOptions& options = {}) {
    Reader reader(options);
    reader.Read(json, out);
}

template <class T>
[[nodiscard]] std::string ToText(const T& value, Format format = DefaultFormat()) {
    return Dump(ToJson(value), format);
}

/// Parses `text` and reads it into `out`, in place.
template <class T>
void FromText(std::string_view text, T& out, const ReadOptions& options = {}) {
    FromJson(Parse(text), out, options);
}

/// Parses `text` into a default-made T.
template <class T>
[[nodiscard]] T FromText(std::string_view text, const ReadOptions& options = {}) {
    T out{};
    FromText(text, out, options);
    return out;
}

} // namespace Engine::Json
