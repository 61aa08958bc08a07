/*
 * Turns two key presses into state that others read later: a queued screenshot path and a flipped
 * console flag. The path is only stored here; the frame loop takes it further on in the same step,
 * after drawing.
 */
#include "engine/backend/DeveloperKeys.h"

#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <ctime>
#include <string>

namespace Engine {

namespace {
bool g_consoleOpen = false;
} // namespace

void DeveloperKeys::Update() {
    if (Input::GetKeyDown(ScreenshotKey)) {
        ScreenCapture::CaptureScreenshot(ScreenshotPath(Time::FrameCount()));
    }
    if (Input::GetKeyDown(ConsoleKey)) {
        g_consoleOpen = !g_consoleOpen;
    }
}

bool DeveloperKeys::DebugConsoleOpen() {
    return g_consoleOpen;
}

void DeveloperKeys::SetDebugConsoleOpen(bool open) {
    g_consoleOpen = open;
}

// The stamp counts whole seconds, so the frame number keeps shots from different frames of one
// second apart.
std::filesystem::path DeveloperKeys::ScreenshotPath(int frame) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return Application::PersistentDataPath() / "Screenshots" /
           ("screenshot-" + std::string(stamp) + "-" + std::to_string(frame) + ".png");
}

} // namespace Engine
