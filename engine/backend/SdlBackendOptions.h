#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// How the desktop platform opens (SdlBackend); plain data, so code that never opens a window
/// need not see SDL.
struct SdlBackendOptions {
    /// Window size in pixels (portrait by default).
    int width = 540;
    int height = 960;
    std::string title = "Orvelle Arena";
    bool resizable = true;
    /// No window: the same drawing goes into memory through the software renderer, with SDL's
    /// "offscreen" or "dummy" video driver, so screenshots work without a display.
    bool offscreen = false;
    /// Opens the audio device; finding none is not an error (sound then runs silently).
    bool audio = true;
    /// Fonts for text, tried in order; the first that opens is the main font, and a later one
    /// that has them draws texts with characters the main font lacks. Empty: the system's
    /// DejaVu Sans, then Noto Sans CJK.
    std::vector<std::filesystem::path> fonts;
};

} // namespace Engine
