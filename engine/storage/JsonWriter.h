/*
 * Turns C++ values into Value trees. Write picks a form from the static type at compile time and
 * calls itself for elements, map entries, pointees and members; a type with Fields passes its
 * members to a WriteVisitor, which calls Write in turn. Each step into a member, element or entry
 * holds a scope of the inherited path tracker, and Fail throws with the tracker's path.
 */
#pragma once

#include "engine/storage/JsonAdapter.h"
#include "engine/storage/JsonError.h"
#include "engine/storage/JsonNumbers.h"
#include "engine/storage/JsonValue.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine::Json {

/// Turns values into JSON; adapters receive it to write their parts and to report errors.
class Writer : public detail::PathTracker {
public:
    [[noreturn]] void Fail(const std::string& message) const { throw JsonError(_path, message); }

    template <class T>
    [[nodiscard]] Value Write(const T& value);
};

namespace detail {

struct WriteVisitor {
    Value& object;
    Writer& writer;

    template <class M>
    void operator()(const char* name, const M& member) {
        auto scope = writer.Member(name);
        object.emplace(name, writer.Write(member));
    }
    template <class M>
    void operator()(const char* name, const M& member, RequiredMember) {
        (*this)(name, member);
    }
};

} // namespace detail

template <class T>
Value Writer::Write(const T& value) {
    // Tested first, so an adapter takes precedence over the built-in forms below.
    if constexpr (detail::HasAdapter<T>) {
        return Adapter<T>::Write(value, *this);
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool has to come before the integral branch, which would store true as 1.
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return Value(static_cast<int64_t>(value));
        } else {
            return Value(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            Fail("cannot write the non-finite number " + std::to_string(value));
        }
        // float takes its own conversion instead of a plain widening, which would turn 0.1f into
        // 0.10000000149011612.
        if constexpr (std::is_same_v<T, float>) {
            return Value(FloatAsDouble(value));
        } else {
            return Value(value);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Checked here as well as in Dump, because the error Dump throws carries no path.
        if (ValidUtf8Length(value) != value.size()) {
            Fail("text is not valid UTF-8");
        }
        return Value(value);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsUniquePtr<T>::value ||
                         detail::IsSharedPtr<T>::value) {
        // An empty one becomes null; a full one is written as its content, without a wrapper.
        return value ? Write(*value) : Value(nullptr);
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        Value array = Value::array();
        array.get_ref<Value::array_t&>().reserve(value.size());
        size_t index = 0;
        for (const auto& element : value) {
            auto scope = Element(index++);
            // vector<bool> may yield a proxy instead of a bool; the cast gives Write the type it
            // dispatches on.
            array.push_back(Write(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else if constexpr (detail::IsMap<T>::value) {
        Value object = Value::object();
        for (const auto& [key, item] : value) {
            std::string text = detail::KeyText(key);
            auto scope = Entry(text);
            // The key is moved inside emplace, after Write(item) has returned, so text is intact
            // while the item is written.
            object.emplace(std::move(text), Write(item));
        }
        return object;
    } else if constexpr (detail::HasFields<T>) {
        Value object = Value::object();
        detail::WriteVisitor visitor{object, *this};
        // Fields is written once for reading and writing; writing only looks at the members.
        const_cast<T&>(value).Fields(visitor);
        return object;
    } else {
        static_assert(detail::AlwaysFalse<T>, "this type has no JSON form: give it Fields or an Adapter");
    }
}

} // namespace Engine::Json
