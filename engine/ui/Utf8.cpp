/*
 * Decodes UTF-8 one code point at a time for callers that walk text by a byte index, and tells
 * which code points are combining marks.
 */
#include "engine/ui/Utf8.h"

namespace Engine::Utf8 {

uint32_t Next(std::string_view s, size_t& i) {
    const auto lead = static_cast<uint8_t>(s[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // Requires i < s.size(). A three-byte lead at index 1 of a 3-byte string needs index 3, so it
    // counts as cut off.
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    uint32_t cp = extra == 0 ? lead : (lead & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsCombining(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F) || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

} // namespace Engine::Utf8
