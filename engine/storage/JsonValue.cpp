/*
 * Converts between JSON text and Value trees. Dump walks a tree recursively and appends to one
 * string. Parse runs the library's event parser over the text with a Builder as its receiver,
 * which hangs each value into the innermost open container; Result then hands out the finished
 * tree or throws the error the Builder recorded. Library messages lose their bracketed code before
 * they go into a JsonError. The default format is shared state that Dump does not read: callers
 * pass the format in.
 */
#include "engine/storage/JsonValue.h"

#include "engine/storage/JsonError.h"
#include "engine/storage/JsonNumbers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Json {

namespace {
std::atomic<Format> g_defaultFormat{Format::Compact};

/// The library's messages start with a bracketed code ("[json.exception.parse_error.101] ").
std::string WithoutCode(const std::string& message) {
    if (message.starts_with('[')) {
        if (auto end = message.find("] "); end != std::string::npos) {
            return message.substr(end + 2);
        }
    }
    return message;
}

void AppendString(std::string& out, std::string_view text) {
    if (size_t valid = ValidUtf8Length(text); valid != text.size()) {
        throw JsonError("", "text is not valid UTF-8 (at byte " + std::to_string(valid) + ")");
    }
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

template <class I>
void AppendInteger(std::string& out, I value) {
    // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20
    // characters, so to_chars cannot run out of room. It writes no terminator; written.ptr marks
    // the end.
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

// Elements pass depth + 1 and the closing bracket passes depth, so the bracket lines up with the
// line that opened it: in {"a":[1]} the 1 is indented four spaces and the ] two.
void NewLine(std::string& out, bool indented, int depth) {
    if (indented) {
        out += '\n';
        out.append(static_cast<size_t>(depth) * 2, ' ');
    }
}

void AppendText(std::string& out, const Value& json, bool indented, int depth) {
    switch (json.type()) {
    case Value::value_t::null:
        out += "null";
        break;
    case Value::value_t::boolean:
        out += json.get<bool>() ? "true" : "false";
        break;
    case Value::value_t::number_integer:
        AppendInteger(out, json.get<int64_t>());
        break;
    // Kept apart from the signed case because values above 9223372036854775807 fit uint64_t but
    // not int64_t.
    case Value::value_t::number_unsigned:
        AppendInteger(out, json.get<uint64_t>());
        break;
    case Value::value_t::number_float: {
        double value = json.get<double>();
        if (!std::isfinite(value)) {
            throw JsonError("", "cannot write the non-finite number " + std::to_string(value));
        }
        out += DoubleText(value);
        break;
    }
    case Value::value_t::string:
        AppendString(out, json.get_ref<const std::string&>());
        break;
    case Value::value_t::array: {
        const auto& items = json.get_ref<const Value::array_t&>();
        if (items.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            NewLine(out, indented, depth + 1);
            AppendText(out, items[i], indented, depth + 1);
        }
        NewLine(out, indented, depth);
        out += ']';
        break;
    }
    case Value::value_t::object: {
        const auto& members = json.get_ref<const Value::object_t&>();
        if (members.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            if (!first) {
                out += ',';
            }
            first = false;
            NewLine(out, indented, depth + 1);
            AppendString(out, key);
            out += indented ? ": " : ":";
            AppendText(out, member, indented, depth + 1);
        }
        NewLine(out, indented, depth);
        out += '}';
        break;
    }
    default:
        throw JsonError("", "binary values have no JSON text");
    }
}

/// Builds a Value from the parser's events. Members are appended without the library's search for
/// an earlier one of the same name (which makes an object of n keys cost n^2); each object is checked
/// for duplicates once, when it closes. The first error is kept and stops the parse.
class Builder {
public:
    using string_t = Value::string_t;
    using object_t = Value::object_t;
    using Members = std::vector<object_t::value_type, object_t::allocator_type>;

    explicit Builder(const ParseOptions& options) : _options(options) {}

    // The parser calls these by their names in its own style.

    Value Result() {
        // After an error the tree is only partly built, so it is not returned. The root is moved
        // out below, so Result is good for one call.
        if (_error) {
            throw *_error;
        }
        return std::move(_root);
    }

    bool null() { return Add(Value(nullptr)) != nullptr; }
    bool boolean(bool value) { return Add(Value(value)) != nullptr; }
    bool number_integer(Value::number_integer_t value) { return Add(Value(value)) != nullptr; }
    bool number_unsigned(Value::number_unsigned_t value) { return Add(Value(value)) != nullptr; }
    bool number_float(Value::number_float_t value, const string_t&) { return Add(Value(value)) != nullptr; }
    bool string(string_t& value) { return Add(Value(std::move(value))) != nullptr; }
    bool binary(Value::binary_t& value) { return Add(Value::binary(std::move(value))) != nullptr; }
    bool start_object(size_t) { return Open(Value::object()); }
    bool key(string_t& name) {
        _key = std::move(name);
        return true;
    }
    // The pointer kept by Close is still valid here, because nothing has been appended to the
    // parent since.
    bool end_object() {
        Close();
        return CheckKeys(*_justClosed);
    }
    bool start_array(size_t) { return Open(Value::array()); }
    bool end_array() {
        Close();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& e) {
        // The library's own error for a number too large for a double names no field; this one can.
        constexpr int NumberOverflow = 406;
        // The number has not been added yet, so PathOfNext names its place: in
        // {"items":[{"hp":1e999}]} that is items[0].hp.
        Fail(e.id == NumberOverflow ? PathOfNext() : std::string(),
             "not valid JSON: " + WithoutCode(e.what()));
        return false;
    }

private:
    // One container still being filled. The pointer leads into the parent's vector, which may move
    // its elements when it grows; it stays valid because values go to the innermost open
    // container, so a parent gets nothing new until this one is closed. The name is stored because
    // keys of inner objects overwrite _key.
    struct Level {
        Value* container;
        std::string name; // how the path names it: ".key" or "[index]", empty for the root
    };

    // The library's ordered object type derives from this vector type; through the base,
    // emplace_back appends without comparing names.
    static Members& MembersOf(Value& object) { return object.get_ref<object_t&>(); }

    std::string PathOf(size_t levels) const {
        std::string path;
        for (size_t i = 0; i < levels; ++i) {
            path += _open[i].name;
        }
        return path.starts_with('.') ? path.substr(1) : path;
    }
    /// The name the next value gets, within its container.
    std::string NameOfNext() const {
        if (_open.empty()) {
            return {};
        }
        const Value& parent = *_open.back().container;
        return parent.is_array() ? "[" + std::to_string(parent.size()) + "]" : "." + _key;
    }
    std::string PathOfNext() const {
        std::string path = PathOf(_open.size()) + NameOfNext();
        // Directly under the root PathOf is empty and the name brings its own dot, so ".hp" has to
        // be cut to "hp" here.
        return path.starts_with('.') ? path.substr(1) : path;
    }

    void Fail(std::string path, std::string message) {
        if (!_error) {
            _error = JsonError(std::move(path), std::move(message));
        }
    }

    // Places a value as the root, the next array element or the member named by _key, which is
    // moved from. The returned pointer is valid until that container next grows.
    Value* Add(Value value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Value& parent = *_open.back().container;
        if (parent.is_array()) {
            auto& elements = parent.get_ref<Value::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        Members& members = MembersOf(parent);
        members.emplace_back(std::move(_key), std::move(value));
        return &members.back().second;
    }

    bool Open(Value container) {
        // With 256 containers open the next one is refused, so 256 levels pass and 257 do not.
        if (_open.size() >= MaxDepth) {
            Fail(PathOfNext(), "nested deeper than " + std::to_string(MaxDepth) + " levels");
            return false;
        }
        // Must come before Add: an array's size is the new element's index only until it is
        // appended, and Add moves _key away.
        std::string name = NameOfNext();
        Value* added = Add(std::move(container));
        _open.push_back({added, std::move(name)});
        return true;
    }

    void Close() {
        _justClosed = _open.back().container;
        // Built before the pop, while the closing container still has its level; CheckKeys needs
        // it to name a repeated key.
        _closedPath = PathOf(_open.size());
        _open.pop_back();
    }

    /// Finds keys given twice; refuses them or keeps the last value in the first one's place.
    bool CheckKeys(Value& object) {
        Members& members = MembersOf(object);
        if (members.size() < 2) {
            return true;
        }
        // Sorting pointers brings equal names together without copying strings or disturbing the
        // order of the members.
        std::vector<const std::string*> names;
        names.reserve(members.size());
        for (const auto& member : members) {
            names.push_back(&member.first);
        }
        std::sort(names.begin(), names.end(), [](auto* a, auto* b) { return *a < *b; });
        auto twice =
            std::adjacent_find(names.begin(), names.end(), [](auto* a, auto* b) { return *a == *b; });
        if (twice == names.end()) {
            return true;
        }
        if (_options.rejectDuplicateKeys) {
            // Names the repeated key that sorts first, which need not be the first one repeated in
            // the text.
            Fail(_closedPath.empty() ? **twice : _closedPath + "." + **twice, "the key is given twice");
            return false;
        }
        // Maps each name to its index in kept. For {"a":1,"b":2,"a":3} kept gets a at 0 and b at
        // 1; the second a finds index 0 and replaces 1 with 3, giving {"a":3,"b":2}.
        std::unordered_map<std::string_view, size_t> first;
        Members kept;
        kept.reserve(members.size());
        for (auto& member : members) {
            auto [found, added] = first.emplace(member.first, kept.size());
            if (added) {
                kept.emplace_back(member.first, std::move(member.second));
            } else {
                kept[found->second].second = std::move(member.second);
            }
        }
        // `first` views keys of `members`; it is done with before they go.
        first.clear();
        members.clear();
        for (auto& member : kept) {
            // Keys are const inside the pair and have to be copied; the values are moved.
            members.emplace_back(member.first, std::move(member.second));
        }
        return true;
    }

    ParseOptions _options;
    Value _root;
    std::vector<Level> _open;
    std::string _key;
    Value* _justClosed = nullptr;
    std::string _closedPath;
    std::optional<JsonError> _error;
};

} // namespace

Format DefaultFormat() {
    return g_defaultFormat.load();
}

void SetDefaultFormat(Format format) {
    g_defaultFormat.store(format);
}

std::string Dump(const Value& json, Format format) {
    std::string out;
    out.reserve(256);
    AppendText(out, json, format == Format::Indented, 0);
    return out;
}

Value Parse(std::string_view text, const ParseOptions& options) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Builder builder(options);
    try {
        // The returned flag is not needed: a callback that returns false has already recorded its
        // error through Fail, and Result throws it.
        Value::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError("", "not valid JSON: " + WithoutCode(e.what()));
    }
    return builder.Result();
}

std::string Describe(const Value& json) {
    switch (json.type()) {
    case Value::value_t::array:
        return "an array";
    case Value::value_t::object:
        return "an object";
    case Value::value_t::string: {
        std::string text = Dump(json, Format::Compact);
        constexpr size_t Longest = 40;
        // A string of 50 plain letters dumps to 52 bytes with its quotes; the first 40 are kept,
        // the opening quote included, and the dots and a new closing quote follow.
        return text.size() > Longest ? text.substr(0, Longest) + "...\"" : text;
    }
    default:
        return Dump(json, Format::Compact);
    }
}

size_t ValidUtf8Length(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        unsigned char lead = bytes[i];
        // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or would begin
        // an overlong pair. Leads above 0xF4 would pass U+10FFFF.
        size_t length = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        // Checked before the continuation bytes are read, so a character cut off at the end causes
        // no read past it: "a" followed by a lone 0xC3 gives 1.
        if (length == 0 || i + length > size) {
            return i;
        }
        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        // Examples that fail on their second byte: E0 80 80 is overlong, ED A0 80 is the surrogate
        // U+D800 and F4 90 80 80 is U+110000.
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        } else if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = bytes[i + k];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return i;
            }
        }
        i += length;
    }
    return size;
}

} // namespace Engine::Json
