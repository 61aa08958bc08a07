#pragma once

namespace Engine {

/// How a looping tween repeats.
enum class LoopType {
    Restart,    ///< each pass starts again from the start value
    Yoyo,       ///< passes alternate forward and backward
    Incremental ///< each pass continues from where the last one ended, by the same change
};

} // namespace Engine
