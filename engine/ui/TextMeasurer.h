#pragma once

#include "engine/ui/ITextMeasurer.h"

#include <memory>

namespace Engine {

/// The measurer text layout uses: the estimate until a backend with a font sets its own.
class TextMeasurer {
public:
    [[nodiscard]] static ITextMeasurer& Current();
    /// Makes `measurer` the current one; null goes back to the estimate.
    static void Set(std::shared_ptr<ITextMeasurer> measurer);
    /// Goes back to the estimate when `measurer` is the current one (its owner is going away).
    static void Release(const ITextMeasurer* measurer);
    static void Reset() { Set(nullptr); }
};

} // namespace Engine
