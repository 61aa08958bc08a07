#pragma once

#include "engine/render/IGlyphAtlas.h"

#include <memory>

namespace Engine {

/// The glyph atlas particles draw text with: an estimated one (cell sizes from the estimated text
/// measurer, each cell a plain white box) until a backend with a font sets its own at start-up.
class GlyphAtlas {
public:
    [[nodiscard]] static IGlyphAtlas& Current();
    /// Makes `atlas` the current one; null goes back to the estimate.
    static void Set(std::shared_ptr<IGlyphAtlas> atlas);
    /// Goes back to the estimate when `atlas` is the current one (its owner is going away).
    static void Release(const IGlyphAtlas* atlas);
    static void Reset() { Set(nullptr); }
};

} // namespace Engine
