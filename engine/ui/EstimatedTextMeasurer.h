#pragma once

#include "engine/ui/ITextMeasurer.h"

#include <cstdint>

namespace Engine {

/// Text sizes without a font: every character is given an average width for its class (narrow
/// Latin and other alphabets, spaces, wide CJK and full-width forms), in font sizes. Close enough to
/// the UI font for layout, and the same on every machine.
class EstimatedTextMeasurer final : public ITextMeasurer {
public:
    /// Widths in font sizes (em).
    static constexpr float GlyphWidth = 0.55f;
    static constexpr float SpaceWidth = 0.32f;
    static constexpr float WideGlyphWidth = 1.0f;
    /// Bold glyphs are this much wider.
    static constexpr float BoldFactor = 1.08f;
    /// A line is this many font sizes high.
    static constexpr float LineSpacing = 1.17f;

    [[nodiscard]] float LineWidth(std::string_view utf8, float fontSize, bool bold) override;
    [[nodiscard]] float LineHeight(float fontSize, bool bold) override;

    /// True for characters drawn about a full font size wide (CJK ideographs, kana, hangul,
    /// full-width forms).
    [[nodiscard]] static bool IsWide(uint32_t codePoint);
};

} // namespace Engine
