#pragma once

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class SdlText;

/// Text sizes from the window's font, so layout matches what is drawn. Lives inside the backend.
class SdlTextMeasurer final : public ITextMeasurer {
public:
    explicit SdlTextMeasurer(SdlText& text) : _text(text) {}

    [[nodiscard]] float LineWidth(std::string_view utf8, float fontSize, bool bold) override;
    [[nodiscard]] float LineHeight(float fontSize, bool bold) override;

private:
    SdlText& _text;
};

} // namespace Engine
