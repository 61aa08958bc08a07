#pragma once

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "framework/screenshotmaker/ScreenShotMakerConfig.h"

#include <filesystem>
#include <string>

namespace Orvelle::ScreenshotMaker {

/// A developer tool: a key press starts a capture run that writes one PNG per enabled picture of
/// the configuration, each `frames` frames after the one before, named
/// <Name>_<width>x<height>_<time>.png, into the data folder's "~/ScreenShots" folder (made on
/// first use). Game time stands still while a run goes (the capture frame rate is set to its
/// largest value) and flows again after it. A start asked for while a run goes is ignored.
class ScreenShotMaker : public Engine::Component {
public:
    /// The platform pictures are taken on, as entries name it.
    static constexpr const char* CurrentPlatform = "Linux";

    void Configure(ScreenShotMakerConfig config) { _config = std::move(config); }
    [[nodiscard]] const ScreenShotMakerConfig& Config() const { return _config; }

    /// Whether `curItem` is taken on this platform.
    [[nodiscard]] bool NeedPassItem(const ScreenShotSize& curItem) const;
    /// Sets the capture folder, making it when missing.
    void CreateScreenShotFolder();
    /// Gives every picture without platforms the iPhone.
    void AddEmptyPlatformsToIphone();

    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] const std::filesystem::path& ScreenShotPath() const { return _ScreenShotPath; }

protected:
    /// With DontDestroy the tool survives scene loads (the desktop is the developer's platform).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeScreenShots();
    void Step();
    void EndRun();

    ScreenShotMakerConfig _config;
    std::filesystem::path _ScreenShotPath;
    size_t m_i = 0;
    int m_stangeInt = 0;
    bool _running = false;
    std::string _timeTag;
};

} // namespace Orvelle::ScreenshotMaker
