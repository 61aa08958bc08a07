/*
 * Fades a page icon's image to the colour in the data, whatever the selected flag says.
 */
#include "framework/ui/pagination/example/PageIcon.h"

#include "engine/core/Color.h"
#include "engine/tween/UiTweens.h"

namespace UI::Pagination::Example {

void PageIcon::SetSelected(bool, const std::any& data) {
    Engine::Image* image = _image.Get();
    // The pointer form yields null instead of throwing when the data holds another type.
    const auto* color = std::any_cast<Engine::Color>(&data);
    if (image != nullptr && color != nullptr) {
        Engine::Tweens::ColorTo(image, *color, ColorDuration);
    }
}

} // namespace UI::Pagination::Example
