/*
 * Scales a number down by thousands and counts the steps; the count then picks both the suffix and
 * the number of decimal places.
 */
#include "game/shell/tools/TextToLettersConverter.h"

#include <array>

namespace Tools {

std::string TextToLettersConverter::FormatValue(Decimal value) {
    static constexpr std::array<const char*, 5> Suffixes = {"", "K", "M", "B", "T"};
    size_t suffix = 0;
    // The size test keeps the index inside the table, so values beyond the last suffix stay at
    // 1000 or more.
    while (value.AtLeast(1000) && suffix + 1 < Suffixes.size()) {
        value = value.DividedByThousand();
        ++suffix;
    }
    value = value.Rounded(suffix <= 1 ? 2 : 3);
    return value.ToString() + Suffixes[suffix];
}

} // namespace Tools
