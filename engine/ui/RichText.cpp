/*
 * Turns marked-up text into a flat list of runs, each carrying the complete style in force at its
 * place. Parser::Run walks the characters once, collects ordinary ones in _buffer and offers what
 * stands between angle brackets to Apply; a tag that is refused stays in the output as literal
 * text. Accepted tags flush the buffer before touching _style, so earlier characters keep the
 * earlier style. Sizes and colours are restored from stacks, bold and italic from counters. The
 * reading helpers report malformed input with an empty optional, which is how a refusal reaches
 * Run.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast to unsigned char is required: tolower is undefined for negative values other
        // than EOF, which bytes above 127 become where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check stops a single quote character from matching itself as both the opening and
    // the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

/// A tag's name, its own value (`<name=value>`) and its further attributes.
struct Tag {
    std::string name;
    // Empty optional for a bare name as in <b>, but a present, empty string for <size=>; Apply
    // relies on the difference.
    std::optional<std::string> value;
    std::vector<std::pair<std::string, std::string>> attributes;

    [[nodiscard]] std::optional<std::string> Attribute(std::string_view key) const {
        // With duplicate keys the first one wins.
        for (const auto& [k, v] : attributes) {
            if (k == key) {
                return v;
            }
        }
        return std::nullopt;
    }
};

std::optional<Tag> ReadTag(std::string_view body) {
    // Split on spaces outside quotes.
    std::vector<std::string_view> tokens;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i <= body.size(); ++i) {
        // The loop runs one step past the end with an imagined space, which closes the last token.
        // The body sprite name="big star" yields two tokens, as the space inside the quotes does
        // not split.
        char c = i < body.size() ? body[i] : ' ';
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ' ') {
            // Repeated spaces give no empty tokens.
            if (i > start) {
                tokens.push_back(body.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    // An unclosed quote or a body of nothing but spaces is not a tag.
    if (quote != 0 || tokens.empty()) {
        return std::nullopt;
    }
    Tag tag;
    for (size_t t = 0; t < tokens.size(); ++t) {
        std::string_view token = tokens[t];
        size_t eq = token.find('=');
        // Without '=' the whole token becomes the key, because substr accepts npos as its length.
        // A token such as "=5" has an empty key and spoils the tag.
        std::string key = Lower(token.substr(0, eq));
        if (key.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> value;
        if (eq != std::string_view::npos) {
            value = std::string(Unquote(token.substr(eq + 1)));
        }
        if (t == 0) {
            tag.name = key;
            tag.value = value;
        } else {
            // Only the first token may stand without a value; a later bare word makes the whole
            // tag invalid.
            if (!value) {
                return std::nullopt;
            }
            tag.attributes.emplace_back(key, *value);
        }
    }
    return tag;
}

std::optional<float> ReadFloat(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    // from_chars does not accept a leading plus sign.
    if (s.front() == '+') {
        s.remove_prefix(1);
    }
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole string, so "12abc" fails. from_chars also reads "inf" and
    // "nan", which the finite check turns away.
    if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

/// A length in pixels: "N", "Npx" or "Nem" (font sizes).
std::optional<float> ReadLength(std::string_view value, float fontSize) {
    std::string v = Lower(value);
    std::string_view s = v;
    float unit = 1.0f;
    if (EndsWith(s, "px")) {
        s.remove_suffix(2);
    } else if (EndsWith(s, "em")) {
        s.remove_suffix(2);
        // At font size 20, "1.5em" becomes 30 pixels.
        unit = fontSize;
    }
    auto number = ReadFloat(s);
    if (!number) {
        return std::nullopt;
    }
    return *number * unit;
}

// Three forms, shown for a current size of 20: "150%" gives 30, the signed "+4" gives 24 and
// "-0.5em" gives 10, and a plain "32" replaces the size.
std::optional<float> ReadSize(std::string_view value, float current) {
    if (value.empty()) {
        return std::nullopt;
    }
    std::optional<float> size;
    if (EndsWith(value, "%")) {
        auto percent = ReadFloat(value.substr(0, value.size() - 1));
        if (percent) {
            size = current * *percent / 100.0f;
        }
    } else if (value.front() == '+' || value.front() == '-') {
        // The minus sign stays on so that ReadLength returns a negative delta; the plus sign is
        // dropped here.
        auto delta = ReadLength(value.front() == '-' ? value : value.substr(1), current);
        if (delta) {
            size = current + *delta;
        }
    } else {
        size = ReadLength(value, current);
    }
    // A relative size can fall below zero, as "-30" does from 20, and is then refused. Zero itself
    // is accepted.
    if (!size || *size < 0.0f) {
        return std::nullopt;
    }
    return size;
}

std::optional<Color> ReadColor(std::string_view value) {
    std::string v = Lower(value);
    if (!v.empty() && v.front() == '#') {
        std::string hex = v.substr(1);
        // Short forms double each digit: "f80" becomes "ff8800", and a fourth digit becomes the
        // alpha pair.
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            for (char c : hex) {
                wide += c;
                wide += c;
            }
            hex = wide;
        }
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        return Color::FromHex(hex);
    }
    static const std::pair<const char*, Color> named[] = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::Yellow()},
        {"orange", Color(1.0f, 0.5f, 0.0f)},
        {"purple", Color(0.63f, 0.13f, 0.94f)},
    };
    for (const auto& [name, color] : named) {
        if (v == name) {
            return color;
        }
    }
    return std::nullopt;
}

class Parser {
public:
    // The base alpha is kept apart because tags overwrite _style.color. Each colour tag multiplies
    // its own alpha by this value and not by the enclosing tag's, so nesting does not fade text
    // further.
    explicit Parser(const TextStyle& base) : _style(base), _baseAlpha(base.color.a) {}

    std::vector<TextRun> Run(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            // In a CR LF pair the CR is dropped and the LF makes the break; a CR on its own stays
            // in the text.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                continue;
            }
            if (c == '\n') {
                Break();
                continue;
            }
            if (c == '<') {
                // Stopping at either bracket keeps a stray '<' from swallowing a later tag: in "a
                // < b <i>" the first one meets another '<' and stays text, and the second opens
                // the tag.
                size_t close = text.find_first_of("<>", i + 1);
                if (close != std::string_view::npos && text[close] == '>' &&
                    Apply(text.substr(i + 1, close - i - 1))) {
                    // The index rests on '>', and the loop's increment moves past it.
                    i = close;
                    continue;
                }
            }
            _buffer += c;
        }
        Flush();
        return std::move(_runs);
    }

private:
    void Flush() {
        if (!_buffer.empty()) {
            _runs.push_back(TextRun{TextRun::Kind::Text, std::move(_buffer), -1, 0.0f, _style});
            // A moved-from string has an unspecified value, so it is cleared before it is filled
            // again.
            _buffer.clear();
        }
    }

    void Break() {
        Flush();
        _runs.push_back(TextRun{TextRun::Kind::LineBreak, {}, -1, 0.0f, _style});
    }

    // Returning false must leave the parser untouched, since Run then keeps the '<' as text and
    // reads on from the next character. Values are therefore checked before the first Flush.
    bool Apply(std::string_view body) {
        if (body.empty()) {
            return false;
        }
        if (body.front() == '/') {
            return Close(Lower(body.substr(1)));
        }
        auto tag = ReadTag(body);
        if (!tag) {
            return false;
        }
        const std::string& name = tag->name;
        bool plain = !tag->value && tag->attributes.empty();
        if (name == "b" && plain) {
            Flush();
            // Counting instead of switching lets nested bold tags stay bold until the outermost
            // one closes.
            ++_bold;
            _style.bold = true;
            return true;
        }
        if (name == "i" && plain) {
            Flush();
            ++_italic;
            _style.italic = true;
            return true;
        }
        if (name == "br" && plain) {
            Break();
            return true;
        }
        if (name == "size" && tag->value) {
            // Relative sizes build on the enclosing size: "50%" inside "50%" takes 40 to 20 and
            // then to 10.
            auto size = ReadSize(*tag->value, _style.fontSize);
            if (!size) {
                return false;
            }
            Flush();
            _sizes.push_back(_style.fontSize);
            _style.fontSize = *size;
            return true;
        }
        if (name == "color" && tag->value) {
            auto color = ReadColor(*tag->value);
            if (!color) {
                return false;
            }
            Flush();
            _colors.push_back(_style.color);
            _style.color = *color;
            _style.color.a *= _baseAlpha; // fading the text fades tagged parts with it
            return true;
        }
        if (name == "space" && tag->value) {
            // An em length is resolved now, against the font size in force here, so the run holds
            // pixels.
            auto length = ReadLength(*tag->value, _style.fontSize);
            if (!length) {
                return false;
            }
            Flush();
            _runs.push_back(TextRun{TextRun::Kind::Space, {}, -1, *length, _style});
            return true;
        }
        if (name == "sprite") {
            return Sprite(*tag);
        }
        return false;
    }

    // A name attribute takes precedence over an index. The index may be written as <sprite
    // index=3> or <sprite=3>, and a named sprite keeps index -1.
    bool Sprite(const Tag& tag) {
        TextRun run{TextRun::Kind::Sprite, {}, -1, 0.0f, _style};
        if (auto spriteName = tag.Attribute("name")) {
            if (spriteName->empty()) {
                return false;
            }
            run.text = *spriteName;
        } else {
            std::optional<std::string> index = tag.Attribute("index");
            if (!index) {
                index = tag.value;
            }
            if (!index) {
                return false;
            }
            int value = -1;
            auto [end, error] = std::from_chars(index->data(), index->data() + index->size(), value);
            // The index must be a whole non-negative number with nothing after it; from_chars
            // itself would accept a minus sign.
            if (error != std::errc{} || end != index->data() + index->size() || value < 0) {
                return false;
            }
            run.spriteIndex = value;
        }
        // Text collected so far has to enter the list before the sprite to keep the reading order.
        Flush();
        _runs.push_back(std::move(run));
        return true;
    }

    // A known closing tag with nothing open is still consumed and disappears from the text, while
    // an unknown name returns false and stays visible.
    bool Close(const std::string& name) {
        if (name == "size") {
            Flush();
            if (!_sizes.empty()) {
                _style.fontSize = _sizes.back();
                _sizes.pop_back();
            }
            return true;
        }
        if (name == "color") {
            Flush();
            if (!_colors.empty()) {
                _style.color = _colors.back();
                _colors.pop_back();
            }
            return true;
        }
        if (name == "b") {
            Flush();
            // Stopping at zero keeps a surplus closing tag from cancelling the next opening one.
            _bold = std::max(0, _bold - 1);
            _style.bold = _bold > 0;
            return true;
        }
        if (name == "i") {
            Flush();
            _italic = std::max(0, _italic - 1);
            _style.italic = _italic > 0;
            return true;
        }
        return false;
    }

    TextStyle _style;
    float _baseAlpha;
    // Values to return to when a tag closes, innermost last.
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    int _bold = 0;
    int _italic = 0;
    std::string _buffer;
    std::vector<TextRun> _runs;
};

} // namespace

// A new Parser per call means no open tags or buffered text carry over.
std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    return Parser(base).Run(text);
}

// "a\r\n\nb" gives text a, two line breaks and text b: an empty line adds no text run, only its
// break. Angle brackets get no special treatment.
std::vector<TextRun> RichText::ParsePlain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            runs.push_back(TextRun{TextRun::Kind::Text, std::string(line), -1, 0.0f, base});
        }
        if (end == std::string_view::npos) {
            break;
        }
        runs.push_back(TextRun{TextRun::Kind::LineBreak, {}, -1, 0.0f, base});
        start = end + 1;
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // Spaces and sprites leave nothing behind, while <br> comes out as a newline because the
    // parser turns it into a line break.
    for (const TextRun& run : Parse(text)) {
        if (run.kind == TextRun::Kind::Text) {
            out += run.text;
        } else if (run.kind == TextRun::Kind::LineBreak) {
            out += '\n';
        }
    }
    return out;
}

} // namespace Engine
