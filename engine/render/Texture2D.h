#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A texture whose pixels live in memory: 8-bit RGBA, row 0 at the bottom (y up, like the screen).
/// Pixel writes are seen by the renderer after Apply.
class Texture2D : public Texture {
public:
    /// A transparent black image; sizes below zero are taken as zero.
    Texture2D(int width, int height, std::string name = "Texture2D");

    /// The colour at (x, y); clear for a point outside the image.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    /// Sets one pixel (channels clamped to [0, 1]); points outside the image are ignored.
    void SetPixel(int x, int y, Color color);
    /// Paints every pixel.
    void Fill(Color color);
    /// Publishes the pixel changes to the renderer.
    void Apply() { Touch(); }
    /// Changes the size; the content becomes transparent black.
    void Reinitialize(int width, int height);

    /// The pixels row by row from the bottom row, four bytes (r, g, b, a) each.
    [[nodiscard]] const std::vector<uint8_t>& RawData() const { return _pixels; }
    /// Replaces every pixel from bottom-up RGBA bytes; false (and nothing changed) when the
    /// size does not match width x height x 4.
    bool LoadRawData(const std::vector<uint8_t>& rgba);

private:
    std::vector<uint8_t> _pixels;
};

} // namespace Engine
