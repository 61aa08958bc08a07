/*
 * Fills C++ values from parsed JSON by choosing a branch from the type at compile time.
 * Reader::Read handles plain values itself and calls itself for the parts of containers; a record
 * goes through ReadRecord, whose visitor is passed to the type's Fields and calls Read again for
 * each member found. On the way down, scopes extend the shared path and shorten it again when they
 * end, so an error names the place where it arose. Values are written as they are read, so a
 * failure leaves the parts read before it changed.
 */
#pragma once

#include "engine/storage/JsonAdapter.h"
#include "engine/storage/JsonError.h"
#include "engine/storage/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

/// Something the reader hands along to custom adapters (asset references use it).
class ReadHook {
public:
    virtual ~ReadHook() = default;
};

struct ReadOptions {
    /// Members of a record that its Fields does not name are an error instead of being skipped.
    bool rejectUnknownMembers = false;
    // Not owned: the reader only carries the pointer, so the hook must outlive the read.
    ReadHook* hook = nullptr;
};

/// Reads JSON into values; adapters receive it to read their parts and to report errors.
class Reader : public detail::PathTracker {
public:
    explicit Reader(ReadOptions options = {}) : _options(options) {}

    [[nodiscard]] const ReadOptions& Options() const { return _options; }

    // The exception takes its own copy of the path before unwinding lets the open scopes shorten
    // it.
    [[noreturn]] void Fail(const std::string& message) const { throw JsonError(_path, message); }
    /// Fails with "expected <what>, found <the value>".
    [[noreturn]] void FailExpected(std::string_view what, const Value& found) const {
        Fail("expected " + std::string(what) + ", found " + Describe(found));
    }

    template <class T>
    void Read(const Value& json, T& out);

private:
    template <class I>
    void ReadInteger(const Value& json, I& out);
    template <class F>
    void ReadFloating(const Value& json, F& out);
    template <class K>
    K ReadKey(const std::string& text);
    template <class T>
    void ReadRecord(const Value& json, T& out);

    ReadOptions _options;
};

namespace detail {

// Passed to a record's Fields, which calls it once per member. It holds references to the JSON
// object and the reader, so it lives only as long as one ReadRecord call.
struct ReadVisitor {
    const Value& object;
    Reader& reader;
    std::vector<const char*>* names; // the names Fields gave, when unknown members are rejected

    template <class M>
    void operator()(const char* name, M& member) {
        // Noted even when the JSON lacks the member, so the error about an unknown field can list
        // every name.
        if (names != nullptr) {
            names->push_back(name);
        }
        auto found = object.find(name);
        // A member the JSON lacks is left alone and so keeps its value.
        if (found != object.end()) {
            auto scope = reader.Member(name);
            reader.Read(*found, member);
        }
    }
    template <class M>
    void operator()(const char* name, M& member, RequiredMember) {
        // A null still counts as present here; whether it is accepted depends on the member's
        // type.
        if (!object.contains(name)) {
            auto scope = reader.Member(name);
            reader.Fail("is missing, and nothing can stand in for it");
        }
        (*this)(name, member);
    }
};

/// Fails on the first member of `object` that is not among `names`.
void RejectUnknownMembers(Reader& reader, const Value& object, const std::vector<const char*>& names);

} // namespace detail

// The order of the branches matters. An Adapter comes first, so it wins over Fields and over the
// built-in forms, and bool is tested before the integers because it is an integral type too.
template <class T>
void Reader::Read(const Value& json, T& out) {
    if constexpr (detail::HasAdapter<T>) {
        Adapter<T>::Read(json, out, *this);
    } else if constexpr (std::is_same_v<T, Value>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            FailExpected("true or false", json);
        }
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadInteger(json, raw);
        // Only the range of the underlying type is checked, so a number that matches no named
        // enumerator is accepted.
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, out);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        ReadFloating(json, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            FailExpected("a string", json);
        }
        out = json.get_ref<const std::string&>();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            // Starts from a fresh value, so members the JSON lacks get their defaults rather than
            // what the optional held before.
            out.emplace();
            Read(json, *out);
        }
    } else if constexpr (detail::IsUniquePtr<T>::value || detail::IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            using Pointee = typename T::element_type;
            if constexpr (detail::IsUniquePtr<T>::value) {
                out = std::make_unique<Pointee>();
            } else {
                // A new object is made instead of writing into the old one, so other owners of the
                // old object do not see it change.
                out = std::make_shared<Pointee>();
            }
            Read(json, *out);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            FailExpected("an array", json);
        }
        out.clear();
        // Sized once before any element is read: growing during the loop would move elements and
        // break pointers kept into them. Clearing first makes every element start from its
        // default.
        out.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = Element(i);
            // A vector of bool hands out proxies instead of bool references, so the value goes
            // through a local.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool flag = false;
                Read(json[i], flag);
                out[i] = flag;
            } else {
                Read(json[i], out[i]);
            }
        }
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!json.is_array()) {
            FailExpected("an array", json);
        }
        if (json.size() != out.size()) {
            Fail("expected an array of " + std::to_string(out.size()) + " values, found " +
                 std::to_string(json.size()));
        }
        // Unlike a vector, the array is not cleared, so a record in it keeps the members its JSON
        // lacks.
        for (size_t i = 0; i < out.size(); ++i) {
            auto scope = Element(i);
            Read(json[i], out[i]);
        }
    } else if constexpr (detail::IsMap<T>::value) {
        if (!json.is_object()) {
            FailExpected("an object", json);
        }
        out.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto scope = Entry(it.key());
            // Inserting into either map type leaves the addresses of earlier entries valid. Two
            // texts can give one integer key, as "7" and "07" do; the second is then read into the
            // same slot.
            auto& slot = out[ReadKey<typename T::key_type>(it.key())];
            Read(it.value(), slot);
        }
    } else if constexpr (detail::HasFields<T>) {
        ReadRecord(json, out);
    } else {
        static_assert(detail::AlwaysFalse<T>, "this type has no JSON form: give it Fields or an Adapter");
    }
}

template <class I>
void Reader::ReadInteger(const Value& json, I& out) {
    // Tested first because is_number_integer is true for unsigned numbers too, and a value above
    // the int64_t maximum fits only uint64_t.
    if (json.is_number_unsigned()) {
        auto value = json.get<uint64_t>();
        // std::in_range compares the true values whatever the signs. Reading 300 into a uint8_t
        // fails with "300 is out of range (0 to 255)".
        if (!std::in_range<I>(value)) {
            Fail(json.dump() + " is out of range (" + std::to_string(std::numeric_limits<I>::min()) + " to " +
                 std::to_string(std::numeric_limits<I>::max()) + ")");
        }
        out = static_cast<I>(value);
    } else if (json.is_number_integer()) {
        auto value = json.get<int64_t>();
        // Reached by negative numbers, so -1 is refused for an unsigned type instead of wrapping
        // round.
        if (!std::in_range<I>(value)) {
            Fail(json.dump() + " is out of range (" + std::to_string(std::numeric_limits<I>::min()) + " to " +
                 std::to_string(std::numeric_limits<I>::max()) + ")");
        }
        out = static_cast<I>(value);
    } else {
        // A decimal such as 3.0 also ends here, even though its value is whole.
        FailExpected("an integer", json);
    }
}

template <class F>
void Reader::ReadFloating(const Value& json, F& out) {
    if (!json.is_number()) {
        FailExpected("a number", json);
    }
    double value = json.get<double>();
    bool tooLarge = !std::isfinite(value);
    if constexpr (std::is_same_v<F, float>) {
        // Halfway between the largest float and the next power of two, where rounding reaches infinity.
        tooLarge = tooLarge || std::fabs(value) >= 0x1.ffffffp+127;
    }
    if (tooLarge) {
        Fail(json.dump() + " is out of range");
    }
    out = static_cast<F>(value);
}

template <class K>
K Reader::ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        // The enum key is parsed as its underlying integer, matching how KeyText writes it.
        return static_cast<K>(ReadKey<std::underlying_type_t<K>>(text));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The parse must use up the whole text, so "12x" fails although 12 was read. A leading
        // space or plus sign fails as well.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            Fail("the key is not an integer in range");
        }
        return key;
    } else {
        static_assert(detail::AlwaysFalse<K>, "map keys must be strings, integers or enums");
    }
}

template <class T>
void Reader::ReadRecord(const Value& json, T& out) {
    if (!json.is_object()) {
        FailExpected("an object", json);
    }
    if (_options.rejectUnknownMembers) {
        std::vector<const char*> names;
        detail::ReadVisitor visitor{json, *this, &names};
        // Members are read before unknown names are looked for, because only running Fields
        // reveals the names. A wrong type is therefore reported ahead of an unknown field.
        out.Fields(visitor);
        detail::RejectUnknownMembers(*this, json, names);
    } else {
        detail::ReadVisitor visitor{json, *this, nullptr};
        out.Fields(visitor);
    }
}

} // namespace Engine::Json
