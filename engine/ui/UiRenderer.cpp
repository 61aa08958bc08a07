/*
 * Turns UI draw lists into flat triangles, text and clip commands. Draw rebuilds the overlay list,
 * while DrawWorldCanvases builds one list per world-space canvas; both pass it to Convert, which
 * walks batches in order and picks a drawing method by graphic type. The geometry helpers take
 * local rectangles to screen pixels through each item's matrix. Convert and SetClip share the
 * remembered clip state, and the image methods share one vertex buffer that is refilled for each
 * graphic, so a renderer handles one conversion at a time.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextureHandles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/WorldCanvasRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector2 ToScreen(const Matrix4x4& m, float x, float y) {
    Vector3 p = m.MultiplyPoint3x4({x, y, 0.0f});
    return {p.x, p.y};
}

/// Screen pixels per local unit along x and y (rotation left out).
Vector2 ScaleOf(const Matrix4x4& m) {
    // Takes the lengths of the matrix's first two columns in the screen plane, which a turn about
    // z leaves unchanged: a quarter turn at scale 2 has the first column (0, 2), still giving 2.
    return {std::sqrt(m.At(0, 0) * m.At(0, 0) + m.At(1, 0) * m.At(1, 0)),
            std::sqrt(m.At(0, 1) * m.At(0, 1) + m.At(1, 1) * m.At(1, 1))};
}

/// The largest rectangle of the proportions of `size` centred in `r`.
Rect Fit(Rect r, Vector2 size) {
    // Empty sizes return `r` unchanged, which also keeps the divisions below away from zero.
    if (size.x <= 0.0f || size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        return r;
    }
    // The smaller ratio makes both sides fit. A 50x50 size in a 200x100 rectangle gives min(4, 2)
    // = 2, so a 100x100 result moved 50 to the right.
    float scale = std::min(r.width / size.x, r.height / size.y);
    Vector2 fitted = size * scale;
    return {r.x + (r.width - fitted.x) * 0.5f, r.y + (r.height - fitted.y) * 0.5f, fitted.x, fitted.y};
}

// All four corners are needed because rotation can make any of them the extreme one. A 100x100
// square turned by 45 degrees has bounds about 141 pixels wide and high.
Rect BoundsOf(const Matrix4x4& m, Rect local) {
    Vector2 a = ToScreen(m, local.XMin(), local.YMin());
    Vector2 b = ToScreen(m, local.XMax(), local.YMax());
    Vector2 c = ToScreen(m, local.XMin(), local.YMax());
    Vector2 d = ToScreen(m, local.XMax(), local.YMin());
    return Rect::MinMax(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                        std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
}

void AddGlyph(const SpriteLook& look, Rect screen, Color tint, DrawList2D& out) {
    if (look.glyph.empty() || screen.height <= 0.0f) {
        return;
    }
    DrawList2D::Text glyph;
    glyph.utf8 = look.glyph;
    glyph.rect = screen;
    // The font size follows the rectangle's height in pixels: a glyphScale of 0.5 in a
    // 40-pixel-high rectangle gives 20.
    glyph.fontSize = look.glyphScale * screen.height;
    glyph.color = look.glyphColor * tint;
    glyph.horizontal = DrawList2D::HAlign::Center;
    glyph.vertical = DrawList2D::VAlign::Middle;
    glyph.bold = true;
    out.AddText(std::move(glyph));
}

} // namespace

UiRenderer::UiRenderer() : _resolve([](uint64_t handle) { return TextureHandles::Find(handle); }) {}

void UiRenderer::Draw(DrawList2D& out) {
    _list.Build();
    // Convert ends without a clip, so the GUI commands copied next start unclipped. They keep
    // their order because a clip applies to what follows it.
    Convert(_list, out);
    // The immediate-mode GUI is drawn over every canvas.
    for (const DrawList2D::Command& command : Gui::LastDrawing().Commands()) {
        if (const auto* triangles = std::get_if<DrawList2D::Triangles>(&command)) {
            out.AddTriangles(triangles->vertices, triangles->texture);
        } else if (const auto* text = std::get_if<DrawList2D::Text>(&command)) {
            out.AddText(*text);
        } else if (const auto* clip = std::get_if<DrawList2D::Clip>(&command)) {
            out.SetClip(clip->rect);
        }
    }
}

void UiRenderer::DrawWorldCanvases(std::vector<TexturePicture>& out) {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        if (!canvas->IsWorldSpace()) {
            continue;
        }
        auto* renderer = canvas->GetGameObject()->GetComponent<WorldCanvasRenderer>();
        if (renderer == nullptr || !renderer->IsActiveAndEnabled()) {
            continue;
        }
        // The texture is obtained before anything is appended, so a canvas without one leaves no
        // picture lacking a target in `out`.
        std::shared_ptr<RenderTexture> texture = renderer->PrepareTexture();
        if (!texture) {
            continue;
        }
        _worldList.BuildWorldCanvas(canvas);
        TexturePicture& picture = out.emplace_back();
        picture.target = std::move(texture);
        // All world canvases share `_worldList`, so each must be converted before the next one is
        // built.
        Convert(_worldList, picture.drawing);
    }
}

void UiRenderer::Convert(const UiDrawList& list, DrawList2D& out) {
    // Each call may write to a different `out`, so the clip remembered from the last one must not
    // carry over. This assumes that no clip is in force in `out` on entry.
    _clipped = false;
    for (const UiCanvasBatch& batch : list.Batches()) {
        for (const UiDrawItem& item : batch.items) {
            // Skipping comes before SetClip, so graphics that draw nothing add no clip changes.
            if (item.culled || item.groupAlpha <= 0.0f || item.graphic == nullptr || item.rect == nullptr) {
                continue;
            }
            SetClip(&item, out);
            if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
                DrawImage(item, *image, out);
            } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
                DrawRawImage(item, *raw, out);
            } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
                DrawText(item, *text, out);
            }
        }
    }
    SetClip(nullptr, out);
}

void UiRenderer::SetClip(const UiDrawItem* item, DrawList2D& out) {
    const bool wanted = item != nullptr && item->clipped;
    // Emits a command only on a change: two neighbouring items with the same clipRect share one
    // clip. `_clip` is compared only while clipping is wanted, since it keeps its old value after
    // a clip ends.
    if (wanted == _clipped && (!wanted || _clip == item->clipRect)) {
        return;
    }
    _clipped = wanted;
    if (wanted) {
        _clip = item->clipRect;
        out.SetClip(_clip);
    } else {
        out.SetClip(std::nullopt);
    }
}

void UiRenderer::DrawImage(const UiDrawItem& item, const Image& image, DrawList2D& out) {
    const Rect r = item.rect->GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    std::vector<Vector2> polygon = image.GetFillPolygon();
    // Fewer than three points enclose no area, so there is nothing to fill.
    if (polygon.size() < 3) {
        return;
    }
    // `look` stays null both without a sprite and with an unknown one. The first case leaves the
    // texture null too and draws plain colour; the second uses the placeholder.
    const SpriteLook* look = nullptr;
    std::shared_ptr<Texture> texture;
    Vector2 spriteSize;
    if (image.HasSprite()) {
        look = SpriteLibrary::Find(image.GetSprite().name);
        if (look != nullptr) {
            spriteSize = look->size;
        } else {
            SpriteLibrary::ReportMissing(image.GetSprite().name);
            texture = SpriteLibrary::PlaceholderImage();
            spriteSize = image.GetSprite().pixelSize;
        }
    }
    const Rect shown = image.PreserveAspect() && image.HasSprite() ? Fit(r, spriteSize) : r;
    // These bounds serve twice: their size is passed on when the sprite's image is requested, and
    // the glyph is centred in them.
    const Rect screen = BoundsOf(item.localToScreen, shown);
    if (look != nullptr) {
        texture = SpriteLibrary::Image(*look, screen.Size());
    }

    // A fan from the first point: the fill polygon is a fan around the centre, or a rectangle.
    // Texture coordinates follow from a point's place in the whole rectangle.
    _vertices.clear();
    // Polygon points lie in the full rectangle `r` but are drawn in `shown`, so each keeps its
    // relative place. With `r` spanning x 0 to 200 and `shown` 50 to 150, a point at x = 50 has u
    // = 0.25 and lands at 75.
    auto vertex = [&](Vector2 p) {
        Vector2 uv{(p.x - r.x) / r.width, (p.y - r.y) / r.height};
        Vector2 at =
            ToScreen(item.localToScreen, shown.x + uv.x * shown.width, shown.y + uv.y * shown.height);
        return DrawList2D::Vertex{at, uv, item.color};
    };
    // A polygon of n points gives n - 2 triangles: four points make (0, 1, 2) and (0, 2, 3), six
    // vertices in all.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        _vertices.push_back(vertex(polygon[0]));
        _vertices.push_back(vertex(polygon[i]));
        _vertices.push_back(vertex(polygon[i + 1]));
    }
    out.AddTriangles(_vertices, texture);

    // A linear fill hides the glyph until it is full; a radial one (a cool-down) keeps it.
    bool partLinear = image.GetType() == Image::Type::Filled &&
                      image.GetFillMethod() != Image::FillMethod::Radial360 && image.FillAmount() < 1.0f;
    if (look != nullptr && !partLinear) {
        AddGlyph(*look, screen, item.color, out);
    }
}

void UiRenderer::DrawRawImage(const UiDrawItem& item, const RawImage& image, DrawList2D& out) {
    const Rect r = item.rect->GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    // A zero handle or an empty resolver gives a null texture; the quad is still added, in the
    // item's colour.
    std::shared_ptr<Texture> texture = image.Texture() != 0 && _resolve ? _resolve(image.Texture()) : nullptr;
    const Rect uv = image.UvRect();
    auto vertex = [&](float x, float y, float u, float v) {
        return DrawList2D::Vertex{ToScreen(item.localToScreen, x, y), {u, v}, item.color};
    };
    DrawList2D::Vertex bl = vertex(r.XMin(), r.YMin(), uv.XMin(), uv.YMin());
    DrawList2D::Vertex tl = vertex(r.XMin(), r.YMax(), uv.XMin(), uv.YMax());
    DrawList2D::Vertex tr = vertex(r.XMax(), r.YMax(), uv.XMax(), uv.YMax());
    DrawList2D::Vertex br = vertex(r.XMax(), r.YMin(), uv.XMax(), uv.YMin());
    // Both triangles share the bottom-left to top-right diagonal and run in the same winding
    // direction.
    _vertices.assign({bl, tl, tr, bl, tr, br});
    out.AddTriangles(_vertices, texture);
}

void UiRenderer::DrawSpriteQuad(const std::string& name, Rect screen, Color color, DrawList2D& out) {
    const SpriteLook* look = SpriteLibrary::Find(name);
    if (look == nullptr) {
        SpriteLibrary::ReportMissing(name);
        // A missing sprite is reported and gets the placeholder without a glyph, as there is no
        // look to take one from.
        out.AddImage(screen, SpriteLibrary::PlaceholderImage(), color);
        return;
    }
    out.AddImage(screen, SpriteLibrary::Image(*look, screen.Size()), color);
    AddGlyph(*look, screen, color, out);
}

void UiRenderer::DrawText(const UiDrawItem& item, const Text& text, DrawList2D& out) {
    const Rect r = item.rect->GetRect();
    const Vector2 scale = ScaleOf(item.localToScreen);
    const std::string& sheet = text.SpriteAsset();

    TextLayoutSettings settings;
    // Layout works in screen pixels, so the box is scaled first: 300 units at scale 2 wrap at 600
    // pixels. The vertical scale alone is handed over as the text's scale.
    settings.width = r.width * scale.x;
    settings.height = r.height * scale.y;
    settings.wrap = text.WordWrapping();
    settings.alignment = text.Alignment();
    settings.scale = scale.y;
    settings.spriteAspect = [&sheet](const TextRun& run) { return SpriteLibrary::InlineAspect(run, sheet); };
    ITextMeasurer& measurer = _measurer != nullptr ? *_measurer : TextMeasurer::Current();
    TextLayoutResult layout = TextLayout::Layout(text.Runs(), settings, measurer);

    const Vector2 topLeft = ToScreen(item.localToScreen, r.XMin(), r.YMax());
    for (const TextPiece& piece : layout.pieces) {
        // Layout measures downwards from the top-left corner while screen y points up. With the
        // corner at y = 500, a piece with top 20 and height 30 starts at 450 and ends at 480.
        Rect screen{topLeft.x + piece.x, topLeft.y - piece.top - piece.height, piece.width, piece.height};
        if (piece.kind == TextPiece::Kind::Sprite) {
            // Inline sprites keep their own colours; the text's tint and fading still apply.
            Color color = item.tint;
            // Only the run's alpha is taken, not its colour. Tint alpha 0.5, run alpha 0.8 and
            // group alpha 0.5 give 0.2.
            color.a *= piece.style.color.a * item.groupAlpha;
            TextRun run{TextRun::Kind::Sprite, piece.text, piece.spriteIndex, 0.0f, piece.style};
            const SpriteLook* look = SpriteLibrary::FindInline(run, sheet);
            // Without a look, the name serves to report what was missing: the piece's text, or
            // sheet and index, so index 3 of a sheet called "icons" becomes "icons#3".
            std::string name = look != nullptr ? look->name
                               : piece.text.empty()
                                   ? (sheet.empty() ? std::string(SpriteLibrary::DefaultSheet) : sheet) +
                                         "#" + std::to_string(piece.spriteIndex)
                                   : piece.text;
            DrawSpriteQuad(name, screen, color, out);
            continue;
        }
        DrawList2D::Text command;
        command.utf8 = piece.text;
        command.rect = screen;
        command.fontSize = piece.style.fontSize;
        // Uses `tint` rather than `color`, which already includes the group alpha and would fade
        // the text twice.
        command.color = piece.style.color * item.tint;
        command.color.a *= item.groupAlpha;
        command.bold = piece.style.bold;
        out.AddText(std::move(command));
    }
}

} // namespace Engine
