#pragma once

#include "game/shell/tools/EmojiGUIParameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tools {

/// Sprite tags inside rich text, with their size and spacing decorations.
class EmojiConverter {
public:
    static constexpr const char* DollarEmojiCode = "dollars";
    static constexpr const char* DollarEmojiCodeNonActive = "dollars_nonActive";
    static constexpr const char* TicketEmojiCode = "ticket";
    static constexpr const char* HealthEmojiCode = "health";
    static constexpr const char* DamageEmojiCode = "damage";
    static constexpr const char* MoneyEarningCode = "moneyEarning";
    static constexpr const char* GoldCode = "gold";

    /// The decorated tag of `codeEmoji` (no tag for an empty code, but the decorations still),
    /// followed by `text`.
    [[nodiscard]] static std::string EmojiAndText(std::string_view text, std::string_view codeEmoji,
                                                  const std::vector<EmojiGUIParameters>& parameters = {});
    /// `text` followed by the decorated tag.
    [[nodiscard]] static std::string TextAndEmoji(std::string_view text, std::string_view codeEmoji,
                                                  const std::vector<EmojiGUIParameters>& parameters = {});
    /// "<sprite name=" + code + ">".
    [[nodiscard]] static std::string AddEmoji(std::string_view code);
    /// Applies the decorations in order, each to the result so far: a size puts "<size=N>" in front
    /// and "</size>" behind; a space puts "<space=N>" in front (Left) or behind (Right).
    [[nodiscard]] static std::string EmojiGUIValidator(std::string emoji,
                                                       const std::vector<EmojiGUIParameters>& parameters);

private:
    [[nodiscard]] static std::string DecoratedTag(std::string_view codeEmoji,
                                                  const std::vector<EmojiGUIParameters>& parameters);
};

} // namespace Tools
