#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// Overrides the sizes a layout group or size fitter reads from an object. A negative value
/// leaves that size to the object's other layout sources (its layout group, its image's sprite).
class LayoutElement final : public Component {
public:
    /// Layout groups leave an object that ignores layout where it is.
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    [[nodiscard]] Vector2 MinSize() const { return _min; }
    void SetMinSize(Vector2 size) { _min = size; }
    [[nodiscard]] Vector2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vector2 size) { _preferred = size; }
    /// Relative shares of the space left once every child has its preferred size.
    [[nodiscard]] Vector2 FlexibleSize() const { return _flexible; }
    void SetFlexibleSize(Vector2 size) { _flexible = size; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _ignoreLayout = false;
    Vector2 _min{-1.0f, -1.0f};
    Vector2 _preferred{-1.0f, -1.0f};
    Vector2 _flexible{-1.0f, -1.0f};
};

} // namespace Engine
