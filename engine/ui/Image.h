#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A graphic that shows a sprite (or a plain rectangle of its colour without one), whole or
/// partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts, by method (the values of SetFillOrigin). A radial fill starts from the
    // middle of the named edge.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// Looks the sprite up in the SpriteRegistry; an unknown name is kept (so the renderer can show
    /// it as missing) with no size, and a warning names it. "" clears the sprite.
    void SetSprite(std::string_view name);
    [[nodiscard]] bool HasSprite() const { return _sprite.IsSet(); }
    /// Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    [[nodiscard]] Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// The fill origin as the value of the method's origin list; out-of-range values count as 0.
    [[nodiscard]] int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillOrigin(OriginHorizontal origin) { _fillOrigin = static_cast<int>(origin); }
    void SetFillOrigin(OriginVertical origin) { _fillOrigin = static_cast<int>(origin); }
    void SetFillOrigin(Origin360 origin) { _fillOrigin = static_cast<int>(origin); }
    /// The filled fraction in [0, 1]; values outside are clamped and not a number counts as 0.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Radial fills turn clockwise unless this is false.
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Asks the renderer to fit the sprite inside the rectangle keeping its proportions.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    /// For a simple image, or a horizontal or vertical fill: the visible part of the rectangle in
    /// local space, and the matching part of the sprite (0..1 texture coordinates, origin bottom-left).
    struct FilledArea {
        Rect local;
        Rect uv;
    };
    [[nodiscard]] FilledArea GetFilledArea() const;
    /// For a radial fill: the visible part as a polygon in local space, a fan around the centre of
    /// the rectangle, in fill order; empty when nothing shows. A linear fill gives its filled
    /// rectangle as four corners. Texture coordinates follow from a point's place in the rectangle.
    [[nodiscard]] std::vector<Vector2> GetFillPolygon() const;

    /// The sprite's pixel size, when there is a sprite.
    [[nodiscard]] std::optional<Vector2> PreferredSize() const override;

private:
    Sprite _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Engine
