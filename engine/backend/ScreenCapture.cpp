/*
 * Keeps screenshot paths in one list shared by the whole process; taking them swaps in an empty
 * list, so each request is handed out once.
 */
#include "engine/backend/ScreenCapture.h"

namespace Engine {

namespace {
std::vector<std::filesystem::path>& Requests() {
    static std::vector<std::filesystem::path> requests;
    return requests;
}
} // namespace

void ScreenCapture::CaptureScreenshot(std::filesystem::path path) {
    Requests().push_back(std::move(path));
}

std::vector<std::filesystem::path> ScreenCapture::TakeRequests() {
    std::vector<std::filesystem::path> taken;
    taken.swap(Requests());
    return taken;
}

void ScreenCapture::Reset() {
    Requests().clear();
}

} // namespace Engine
