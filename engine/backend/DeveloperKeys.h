#pragma once

#include "engine/core/Input.h"

#include <filesystem>

namespace Engine {

/// The desktop's tool keys, read once a frame after the frame ran: F12 saves a screenshot into the
/// data folder, and the backquote key opens or closes the debug console (a flag the console reads).
class DeveloperKeys {
public:
    static constexpr KeyCode ScreenshotKey = KeyCode::F12;
    static constexpr KeyCode ConsoleKey = KeyCode::Backquote;

    /// Acts on the keys pressed this frame.
    static void Update();

    [[nodiscard]] static bool DebugConsoleOpen();
    static void SetDebugConsoleOpen(bool open);

    /// Where the screenshot key saves in frame `frame`: <data folder>/Screenshots/
    /// screenshot-<YYYYMMDD-HHMMSS>-<frame>.png, in local time.
    [[nodiscard]] static std::filesystem::path ScreenshotPath(int frame);

    /// Closes the console (tests).
    static void Reset() { SetDebugConsoleOpen(false); }
};

} // namespace Engine
