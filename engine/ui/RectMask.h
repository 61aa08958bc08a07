#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Engine {

/// Clips everything below its object to its rectangle: children outside it are not drawn there and
/// cannot be hit there. Nested masks clip to their overlap. Scrolled content is moved by code.
class RectMask final : public Component {
public:
    /// The clipping rectangle in screen pixels (the bounds of the object's rectangle).
    [[nodiscard]] Rect ScreenClipRect() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
