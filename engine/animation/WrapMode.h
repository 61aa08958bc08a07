#pragma once

namespace Engine {

/// What a clip does when its time runs past its length.
enum class WrapMode {
    Once,        ///< shows the last pose and stops
    Loop,        ///< starts again from the beginning
    PingPong,    ///< plays backward to the beginning, then forward again
    ClampForever ///< holds the last pose and keeps playing (never ends by itself)
};

} // namespace Engine
