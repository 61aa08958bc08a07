#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

/// Screenshots asked for by game code; the frame loop saves them once the frame is drawn.
class ScreenCapture {
public:
    /// Saves the screen as a PNG file at `path` after this frame is drawn.
    static void CaptureScreenshot(std::filesystem::path path);
    /// The requests not yet handled, oldest first; they are forgotten.
    [[nodiscard]] static std::vector<std::filesystem::path> TakeRequests();
    static void Reset();
};

} // namespace Engine
