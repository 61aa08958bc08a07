/*
 * Estimates text size by adding up a fixed width per character class and scaling the sum by the
 * font size, so no font data is read. LineWidth decodes the text one code point at a time and asks
 * IsWide which width applies; no state is kept between calls.
 */
#include "engine/ui/EstimatedTextMeasurer.h"

#include "engine/ui/Utf8.h"

#include <algorithm>

namespace Engine {

bool EstimatedTextMeasurer::IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||   // hangul jamo
           (cp >= 0x2E80 && cp <= 0xA4CF) ||   // CJK radicals to Yi, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7A3) ||   // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||   // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||   // full-width signs
           (cp >= 0x1F300 && cp <= 0x1FAFF) || // pictographs
           (cp >= 0x20000 && cp <= 0x3FFFD);   // ideograph extensions
}

float EstimatedTextMeasurer::LineWidth(std::string_view utf8, float fontSize, bool bold) {
    float ems = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        // Next moves i past the character it decodes, which is why the loop header has no
        // increment.
        uint32_t cp = Utf8::Next(utf8, i);
        if (cp == ' ' || cp == '\t') {
            ems += SpaceWidth;
        } else if (IsWide(cp)) {
            ems += WideGlyphWidth;
        } else if (!Utf8::IsCombining(cp)) {
            // Combining marks fall through and add nothing, since they sit on the preceding
            // character.
            ems += GlyphWidth;
        }
    }
    // "ab c" at size 20 is 3 x 0.55 + 0.32 = 1.97 em, or 39.4; a negative size counts as 0.
    return ems * std::max(fontSize, 0.0f) * (bold ? BoldFactor : 1.0f);
}

float EstimatedTextMeasurer::LineHeight(float fontSize, bool /*bold*/) {
    return std::max(fontSize, 0.0f) * LineSpacing;
}

} // namespace Engine
