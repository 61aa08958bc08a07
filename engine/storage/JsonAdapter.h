#pragma once

#include "engine/storage/JsonValue.h"

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine::Json {

class Reader;
class Writer;

/// Specialise for a type with a JSON form of its own, next to the type (before anything reads or
/// writes it):
///     static void Read(const Value& json, T& out, Reader& reader);
///     static Value Write(const T& value, Writer& writer);
template <class T>
struct Adapter {};

/// Marks a member the JSON must hold: `v("_price", _price, Json::Required);`. Reading a record
/// that lacks it fails naming the member, instead of keeping the member's default.
struct RequiredMember {};
inline constexpr RequiredMember Required{};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// Stands for any visitor when testing whether a type has Fields.
struct FieldProbe {
    template <class M>
    void operator()(const char*, M&) {}
    template <class M>
    void operator()(const char*, M&, RequiredMember) {}
};

template <class T>
concept HasFields = requires(T& value, FieldProbe& probe) {
    value.Fields(probe);
};

template <class T>
concept HasAdapter = requires(const T& in, T& out, const Value& json, Reader& reader, Writer& writer) {
    Adapter<T>::Read(json, out, reader);
    { Adapter<T>::Write(in, writer) } -> std::convertible_to<Value>;
};

template <class T>
inline constexpr bool AlwaysFalse = false;

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        return std::to_string(key);
    } else {
        static_assert(AlwaysFalse<K>, "map keys must be strings, integers or enums");
    }
}

/// Keeps the field path ("Items[2].Size") while a value is walked.
class PathTracker {
public:
    [[nodiscard]] const std::string& Path() const { return _path; }

    /// Leaves the entered member, element or entry when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(std::string& path, size_t length) : _path(path), _length(length) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _path.resize(_length); }

    private:
        std::string& _path;
        size_t _length;
    };

    Scope Member(std::string_view name) {
        size_t length = _path.size();
        if (!_path.empty()) {
            _path += '.';
        }
        _path += name;
        return Scope(_path, length);
    }
    Scope Element(size_t index) {
        size_t length = _path.size();
        _path += '[';
        _path += std::to_string(index);
        _path += ']';
        return Scope(_path, length);
    }
    Scope Entry(std::string_view key) {
        size_t length = _path.size();
        _path += "[\"";
        _path += key;
        _path += "\"]";
        return Scope(_path, length);
    }

protected:
    std::string _path;
};

} // namespace detail

} // namespace Engine::Json
