/*
 * Stores an image as one flat byte array and converts between its bytes and float colours.
 * SetPixel and Fill leave the version alone until Apply, while Reinitialize and LoadRawData raise
 * it themselves.
 */
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {
// Rounds to the nearest step instead of truncating: 0.5 * 255 = 127.5 becomes 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
} // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Texture(width, height, std::move(name)) {
    _pixels.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return Color::Clear();
    }
    const uint8_t* p =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    // Four bytes per pixel, row after row: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) *
    // 4 = 36.
    uint8_t* p =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture2D::Fill(Color color) {
    const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        std::copy(bytes, bytes + 4, _pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Texture2D::Reinitialize(int width, int height) {
    // The size goes first: the buffer is sized from Width and Height, which SetSize has already
    // clamped to zero or more.
    SetSize(width, height);
    _pixels.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, 0);
}

bool Texture2D::LoadRawData(const std::vector<uint8_t>& rgba) {
    if (rgba.size() != _pixels.size()) {
        return false;
    }
    _pixels = rgba;
    Touch();
    return true;
}

} // namespace Engine
