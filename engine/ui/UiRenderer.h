#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class ITextMeasurer;
class Image;
class RawImage;
class Text;

/// Turns the UI into flat drawing for the backend, once a frame: canvases in sorting order, each
/// graphic in hierarchy order. Images draw their sprite's look (or a plain rectangle of their
/// colour), whole or filled; raw images draw a texture found by its handle; texts are laid out in
/// runs and lines, with inline sprites. Colours carry tints and canvas-group alpha; rect masks
/// become clip rectangles; graphics a mask hides entirely are skipped.
class UiRenderer {
public:
    /// Finds the texture a raw image's handle stands for; null when there is none.
    using TextureResolver = std::function<std::shared_ptr<Texture>(uint64_t handle)>;

    /// Resolves handles through TextureHandles and measures text with TextMeasurer::Current().
    UiRenderer();

    void SetTextureResolver(TextureResolver resolver) { _resolve = std::move(resolver); }
    /// Lays text out with `measurer` instead of the current one (not owned; null: the current one).
    void SetTextMeasurer(ITextMeasurer* measurer) { _measurer = measurer; }

    /// Builds the UI's draw list as it stands and appends its drawing to `out` (overlay canvases).
    void Draw(DrawList2D& out);
    /// Appends to `out` a picture of every active world-space root canvas with an enabled
    /// WorldCanvasRenderer, into that renderer's texture (made or resized to fit first).
    void DrawWorldCanvases(std::vector<TexturePicture>& out);
    /// Appends the drawing of `list` to `out`, ending with no clip.
    void Convert(const UiDrawList& list, DrawList2D& out);

private:
    void DrawImage(const UiDrawItem& item, const Image& image, DrawList2D& out);
    void DrawRawImage(const UiDrawItem& item, const RawImage& image, DrawList2D& out);
    void DrawText(const UiDrawItem& item, const Text& text, DrawList2D& out);
    /// A sprite's image (or the placeholder) over a screen rectangle, with its glyph.
    void DrawSpriteQuad(const std::string& name, Rect screen, Color color, DrawList2D& out);
    void SetClip(const UiDrawItem* item, DrawList2D& out);

    UiDrawList _list;
    UiDrawList _worldList;
    TextureResolver _resolve;
    ITextMeasurer* _measurer = nullptr;
    std::vector<DrawList2D::Vertex> _vertices;
    bool _clipped = false;
    Rect _clip;
};

} // namespace Engine
