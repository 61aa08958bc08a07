/*
 * Turns the sprite and the fill settings into the geometry to draw. GetFilledArea cuts the
 * rectangle and the texture part together for linear fills, and GetFillPolygon builds the fan for
 * radial ones, handing the other cases to GetFilledArea. Both work from the current rectangle on
 * each call, and without a RectTransform they use a default Rect.
 */
#include "engine/ui/Image.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

#include <cmath>
#include <string>

namespace Engine {

void Image::SetSprite(std::string_view name) {
    if (name.empty()) {
        _sprite = {};
        return;
    }
    if (auto sprite = SpriteRegistry::Find(name)) {
        _sprite = *sprite;
        return;
    }
    Debug::LogWarning("Image on '" + GetGameObject()->Name() + "': no sprite named '" + std::string(name) +
                      "'");
    _sprite = Sprite{std::string(name), Vector2::Zero()};
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || !HasSprite()) {
        return;
    }
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite.pixelSize.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite.pixelSize.y);
}

void Image::SetFillAmount(float amount) {
    // Comparisons with NaN are false, so a clamp cannot be relied on to catch it.
    _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

std::optional<Vector2> Image::PreferredSize() const {
    if (!HasSprite()) {
        return std::nullopt;
    }
    return _sprite.pixelSize;
}

Image::FilledArea Image::GetFilledArea() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt != nullptr ? rt->GetRect() : Rect{};
    Rect uv{0, 0, 1, 1};
    // A radial fill also gets the whole rectangle here; its shape comes from GetFillPolygon.
    if (_type != Type::Filled || _fillMethod == FillMethod::Radial360) {
        return {r, uv};
    }
    float amount = _fillAmount;
    bool fromMax = _fillOrigin == 1;
    if (_fillMethod == FillMethod::Horizontal) {
        // The sprite is cropped, not squeezed: a width of 200 filled 0.25 from the right shows the
        // last 50 units with texture x from 0.75 to 1.
        float width = r.width * amount;
        float x = fromMax ? r.XMax() - width : r.x;
        return {{x, r.y, width, r.height}, {fromMax ? 1.0f - amount : 0.0f, 0.0f, amount, 1.0f}};
    }
    float height = r.height * amount;
    float y = fromMax ? r.YMax() - height : r.y;
    return {{r.x, y, r.width, height}, {0.0f, fromMax ? 1.0f - amount : 0.0f, 1.0f, amount}};
}

std::vector<Vector2> Image::GetFillPolygon() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt != nullptr ? rt->GetRect() : Rect{};
    auto corners = [&] {
        return std::vector<Vector2>{
            {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    };
    if (_type != Type::Filled || _fillMethod != FillMethod::Radial360) {
        Rect f = GetFilledArea().local;
        if (f.width <= 0.0f || f.height <= 0.0f) {
            return {};
        }
        return {{f.XMin(), f.YMin()}, {f.XMin(), f.YMax()}, {f.XMax(), f.YMax()}, {f.XMax(), f.YMin()}};
    }
    if (_fillAmount <= 0.0f) {
        return {};
    }
    // A full turn would start and end the fan at the same point, so the plain corners are
    // returned.
    if (_fillAmount >= 1.0f) {
        return corners();
    }
    // Angles are measured in the rectangle squashed to a square, so a quarter fill always ends at
    // the middle of the next edge whatever the proportions.
    static constexpr float startDegrees[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    int origin = _fillOrigin >= 0 && _fillOrigin < 4 ? _fillOrigin : 0;
    float direction = _fillClockwise ? -1.0f : 1.0f;
    float start = startDegrees[origin];
    float sweep = 360.0f * _fillAmount;
    Vector2 centre = r.Center();
    auto boundary = [&](float degrees) {
        float radians = degrees * Mathf::Deg2Rad;
        float dx = std::cos(radians);
        float dy = std::sin(radians);
        // Stretches the direction until its larger component is 1, which puts it on the square's
        // edge. At 45 degrees both components are about 0.707 and t about 1.414, giving the corner
        // (1, 1).
        float t = 1.0f / std::max(std::abs(dx), std::abs(dy));
        return Vector2{centre.x + dx * t * r.width * 0.5f, centre.y + dy * t * r.height * 0.5f};
    };
    std::vector<Vector2> polygon{centre, boundary(start)};
    // The corners sit at 45, 135, 225 and 315 degrees; add those the sweep passes.
    for (float travelled = 0.0f;;) {
        float angle = start + direction * travelled;
        // fmod keeps the sign of its input, so the second round brings negative angles into 0 to
        // 90. Starting at 270, the offset is 45 and the next corner is 45 degrees away in either
        // direction.
        float offset = std::fmod(std::fmod(angle - 45.0f, 90.0f) + 90.0f, 90.0f); // past the last corner
        float toNext = direction > 0 ? 90.0f - offset : offset;
        // Standing on a corner, the distance to it is about 0; without the full step of 90 the
        // loop could stop advancing or add the corner twice.
        if (toNext <= 1e-4f) {
            toNext = 90.0f;
        }
        travelled += toNext;
        // A corner at the very end of the sweep is left to the closing point below. Half a turn
        // from the bottom passes corners at 45 and 135, so the polygon has five points: centre,
        // start, two corners and end.
        if (travelled >= sweep - 1e-4f) {
            break;
        }
        polygon.push_back(boundary(start + direction * travelled));
    }
    polygon.push_back(boundary(start + direction * sweep));
    return polygon;
}

} // namespace Engine
