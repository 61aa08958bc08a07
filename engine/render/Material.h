#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// Which faces a material draws.
enum class CullMode { Back, Front, Off };

/// How a surface looks: a colour, an optional texture and named float properties. Renderers share
/// a material unless code asks one for its own copy (MeshRenderer::GetMaterial).
///
/// Float properties the renderer understands:
/// - "_Alpha": multiplies the colour's alpha (0 invisible to 1 as coloured);
/// - "_FillAmount": only the part of the mesh whose u texture coordinate is at most the amount
///   is drawn (0 nothing, 1 everything), the look of progress fills.
/// Others are kept for game code and do not change the drawing.
class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color::White());
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    /// The white, lit material renderers use when none is set.
    [[nodiscard]] static const std::shared_ptr<Material>& Default();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The value of a float property; 0 when it was never set.
    [[nodiscard]] float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    [[nodiscard]] bool HasFloat(const std::string& property) const { return _floats.count(property) != 0; }

    [[nodiscard]] const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _mainTexture = std::move(texture); }
    /// Shifts the texture on the surface, in texture widths; it wraps around.
    [[nodiscard]] Vector2 MainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { _mainTextureOffset = offset; }

    /// Lit surfaces are shaded by the directional light; unlit ones show their colour as is.
    [[nodiscard]] bool Lit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }
    [[nodiscard]] CullMode Cull() const { return _cull; }
    void SetCull(CullMode cull) { _cull = cull; }

    /// The colour the surface is drawn with: the colour with "_Alpha" applied.
    [[nodiscard]] Color DrawColor() const;

private:
    std::string _name;
    Color _color;
    std::map<std::string, float, std::less<>> _floats;
    std::shared_ptr<Texture> _mainTexture;
    Vector2 _mainTextureOffset;
    bool _lit = true;
    CullMode _cull = CullMode::Back;
};

} // namespace Engine
