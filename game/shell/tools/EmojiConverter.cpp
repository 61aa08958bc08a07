/*
 * Builds rich-text strings by wrapping a sprite tag in size and space tags and joining it to a
 * text. Both public joining methods go through DecoratedTag and differ only in which side the text
 * is on.
 */
#include "game/shell/tools/EmojiConverter.h"

#include <charconv>

namespace Tools {

namespace {

/// The shortest text that reads back as the same float, with "." as the separator.
std::string FloatText(float value) {
    char buffer[32];
    // Independent of the locale, so a comma never gets into a tag: 1.5f gives 1.5 and 20.0f gives
    // 20.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

std::string EmojiConverter::AddEmoji(std::string_view code) {
    return "<sprite name=" + std::string(code) + ">";
}

std::string EmojiConverter::EmojiGUIValidator(std::string emoji,
                                              const std::vector<EmojiGUIParameters>& parameters) {
    // Order matters, as each step wraps the previous result. Size then left space puts the space
    // outside the size tag; the reverse puts it inside.
    for (const EmojiGUIParameters& parameter : parameters) {
        if (const auto* size = std::get_if<EmojiSizeParameter>(&parameter)) {
            emoji = "<size=" + FloatText(size->Size) + ">" + emoji + "</size>";
        } else if (const auto* space = std::get_if<EmojiSpaceParameter>(&parameter)) {
            const std::string tag = "<space=" + std::to_string(space->Space) + ">";
            emoji = space->Side == TypeSide::Left ? tag + emoji : emoji + tag;
        }
    }
    return emoji;
}

std::string EmojiConverter::DecoratedTag(std::string_view codeEmoji,
                                         const std::vector<EmojiGUIParameters>& parameters) {
    // An empty code must skip AddEmoji, which would otherwise produce a sprite tag with no name.
    return EmojiGUIValidator(codeEmoji.empty() ? std::string() : AddEmoji(codeEmoji), parameters);
}

std::string EmojiConverter::EmojiAndText(std::string_view text, std::string_view codeEmoji,
                                         const std::vector<EmojiGUIParameters>& parameters) {
    // No separator is put between tag and text; a gap has to come from a space parameter or the
    // text.
    return DecoratedTag(codeEmoji, parameters) + std::string(text);
}

std::string EmojiConverter::TextAndEmoji(std::string_view text, std::string_view codeEmoji,
                                         const std::vector<EmojiGUIParameters>& parameters) {
    return std::string(text) + DecoratedTag(codeEmoji, parameters);
}

} // namespace Tools
