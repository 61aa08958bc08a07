#pragma once

#include <string_view>

namespace Engine {

/// Tells text layout how much room text takes. The window measures with its real font; headless
/// runs use an estimate, so layout groups and size fitters give sizes without a font.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    /// The width in pixels of `utf8` drawn on one line at `fontSize` pixels (no line breaks in it).
    [[nodiscard]] virtual float LineWidth(std::string_view utf8, float fontSize, bool bold) = 0;
    /// The height in pixels of one line of text at `fontSize` pixels (the distance between the tops
    /// of two lines).
    [[nodiscard]] virtual float LineHeight(float fontSize, bool bold) = 0;
};

} // namespace Engine
