#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiMaterial.h"

#include <optional>
#include <string>

namespace Engine {

class Canvas;
class RectTransform;

/// Base of everything a canvas draws. One graphic per object; its rectangle is the object's
/// RectTransform. The colour drawn is `Color() * TintColor()`, with the alpha of the canvas
/// groups above multiplied in.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Changes only the alpha of the colour.
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A multiplier set by selectables' colour-tint transition (white otherwise).
    [[nodiscard]] Color TintColor() const { return _tint; }
    void SetTintColor(Color tint) { _tint = tint; }

    /// Whether pointer raycasts can hit this graphic.
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    [[nodiscard]] const UiMaterial& Material() const { return _material; }
    /// Replaces the material (name and properties).
    void SetMaterial(UiMaterial material) { _material = std::move(material); }
    /// Switches to a named material without properties; "" is the default look.
    void SetMaterial(std::string name) { _material = UiMaterial{std::move(name), {}}; }
    void SetMaterialFloat(const std::string& property, float value) { _material.SetFloat(property, value); }

    [[nodiscard]] RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas above (or on) this object.
    [[nodiscard]] Canvas* GetCanvas() const;

    /// The size this graphic asks of layout groups and size fitters, when it has one.
    [[nodiscard]] virtual std::optional<Vector2> PreferredSize() const { return std::nullopt; }

protected:
    Graphic() = default;

    void Awake() override;
    void OnDestroy() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    UiMaterial _material;
};

} // namespace Engine
