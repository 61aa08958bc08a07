/*
 * Runs a capture as a small state machine that Update advances by one Step per call. A key press
 * makes TakeScreenShots reset the picture index m_i, the frame counter m_stangeInt and the time
 * tag. Step then skips pictures that do not pass, counts frames and requests each capture until
 * the list ends. EndRun sets the capture frame rate back to 0, and OnDestroy calls it too, so a
 * tool destroyed in mid-run does not leave game time altered.
 */
#include "framework/screenshotmaker/ScreenShotMaker.h"

#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <system_error>

namespace Orvelle::ScreenshotMaker {

namespace {

std::string LocalTimeTag() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &local);
    return buffer;
}

// The cast drops any fraction, so 1242.9 becomes "1242" in the file name.
std::string SizeText(float value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

bool ScreenShotMaker::NeedPassItem(const ScreenShotSize& curItem) const {
    // Tested first, so a disabled picture stays out even when MakeScreenshotsForAllPlatforms is
    // set.
    if (!curItem.Enable) {
        return false;
    }
    if (_config.MakeScreenshotsForAllPlatforms || curItem.EnabledPlatforms.empty()) {
        return true;
    }
    return std::find(curItem.EnabledPlatforms.begin(), curItem.EnabledPlatforms.end(), CurrentPlatform) !=
           curItem.EnabledPlatforms.end();
}

void ScreenShotMaker::CreateScreenShotFolder() {
    _ScreenShotPath = Engine::Application::PersistentDataPath() / "~" / "ScreenShots";
    std::error_code error;
    // The error_code overload reports a failure here instead of throwing, so it ends as a warning
    // in the log.
    std::filesystem::create_directories(_ScreenShotPath, error);
    if (error) {
        Engine::Debug::LogWarning("The screenshot folder " + _ScreenShotPath.string() +
                                  " cannot be made: " + error.message());
    }
}

// This narrows those pictures: an empty list passes on every platform, but after this call
// NeedPassItem rejects them on "Linux" unless MakeScreenshotsForAllPlatforms is set.
void ScreenShotMaker::AddEmptyPlatformsToIphone() {
    for (ScreenShotSize& size : _config.ScreenShotSizes) {
        if (size.EnabledPlatforms.empty()) {
            size.EnabledPlatforms.push_back("IPhonePlayer");
            Engine::Debug::Log("Added to " + size.Name);
        }
    }
}

void ScreenShotMaker::Start() {
    if (_config.DontDestroy && GetTransform()->Parent() == nullptr) {
        Engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    }
}

void ScreenShotMaker::Update() {
    const Engine::KeyCode key = Engine::KeyCodeFromName(_config.ScreenShotKey);
    bool start = key != Engine::KeyCode::None && Engine::Input::GetKeyDown(key);
    // The current-resolution key's run ends at once without a picture.
    if (_config.ScreenShotKeys.size() == 2) {
        const Engine::KeyCode first = Engine::KeyCodeFromName(_config.ScreenShotKeys[0]);
        const Engine::KeyCode second = Engine::KeyCodeFromName(_config.ScreenShotKeys[1]);
        if (first != Engine::KeyCode::None && second != Engine::KeyCode::None) {
            const bool firstDown = Engine::Input::GetKeyDown(first);
            const bool secondDown = Engine::Input::GetKeyDown(second);
            // The two keys may go down in either order, but at least one must go down in this
            // frame. Holding both therefore does not start another run.
            start = start || (firstDown && (secondDown || Engine::Input::GetKey(second))) ||
                    (secondDown && Engine::Input::GetKey(first));
        }
    }
    if (_config.ScreenShotAnyKey) {
        for (const Engine::InputEvent& event : Engine::Input::FrameEvents()) {
            start = start || std::holds_alternative<Engine::KeyDown>(event);
        }
    }
    // A run started here also takes its first Step in this same Update.
    if (start && !_running) {
        TakeScreenShots();
    }
    if (_running) {
        Step();
    }
}

void ScreenShotMaker::TakeScreenShots() {
    if (_ScreenShotPath.empty()) {
        CreateScreenShotFolder();
    }
    m_i = 0;
    m_stangeInt = 0;
    // Taken once per run, so all its files carry the same time.
    _timeTag = LocalTimeTag();
    _running = true;
    Engine::Time::SetCaptureFramerate(std::numeric_limits<int>::max());
}

void ScreenShotMaker::Step() {
    const std::vector<ScreenShotSize>& sizes = _config.ScreenShotSizes;
    // Rejected pictures are passed over within one call and cost no frames.
    while (m_i < sizes.size() && !NeedPassItem(sizes[m_i])) {
        ++m_i;
    }
    if (m_i >= sizes.size()) {
        EndRun();
        return;
    }
    const ScreenShotSize& item = sizes[m_i];
    // A negative setting counts as 0, which captures one picture on every step.
    const int frames = std::max(_config.frames, 0);
    // With frames = 2 the counter reads 0, 1, 2 over three steps. The third requests the capture,
    // then the increment to 3 moves on to the next picture and resets the counter. The run itself
    // ends on the step after the last capture.
    if (m_stangeInt == frames) {
        std::filesystem::path file = _ScreenShotPath / (item.Name + "_" + SizeText(item.Size[0]) + "x" +
                                                        SizeText(item.Size[1]) + "_" + _timeTag + ".png");
        Engine::Debug::Log("Screenshot: " + file.string());
        Engine::ScreenCapture::CaptureScreenshot(file);
    }
    ++m_stangeInt;
    if (m_stangeInt > frames) {
        ++m_i;
        m_stangeInt = 0;
    }
}

void ScreenShotMaker::EndRun() {
    _running = false;
    Engine::Time::SetCaptureFramerate(0);
}

void ScreenShotMaker::OnDestroy() {
    if (_running) {
        EndRun();
    }
}

} // namespace Orvelle::ScreenshotMaker
