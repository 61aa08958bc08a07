/*
 * Answers layout's questions about text size by forwarding them to the shared SdlText, copying the
 * view into a string first.
 */
#include "engine/backend/sdl/SdlTextMeasurer.h"

#include "engine/backend/sdl/SdlText.h"

#include <string>

namespace Engine {

float SdlTextMeasurer::LineWidth(std::string_view utf8, float fontSize, bool bold) {
    return _text.LineWidth(std::string(utf8), fontSize, bold);
}

float SdlTextMeasurer::LineHeight(float fontSize, bool bold) {
    return _text.LineHeight(fontSize, bold);
}

} // namespace Engine
