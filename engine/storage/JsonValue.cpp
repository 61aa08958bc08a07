#include "engine/storage/JsonValue.h"

#include "engine/storage/JsonError.h"
#include "engine/storage/JsonNumbers.h"

#include <atomic>
#include <charconv>
#include <cmath>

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
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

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

Value Parse(std::string_view text) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError("", "not valid JSON: " + WithoutCode(e.what()));
    }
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
        size_t length = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        if (length == 0 || i + length > size) {
            return i;
        }
        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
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
