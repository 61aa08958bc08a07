#pragma once

#include <array>
#include <string>
#include <vector>

namespace Orvelle::ScreenshotMaker {

/// One picture of a capture run: its name and size go into the file name.
struct ScreenShotSize {
    std::string Name;
    bool Enable = true;
    /// Width and height in pixels.
    std::array<float, 2> Size{0, 0};
    bool UseSafeArea = false;
    /// x, y, width, height.
    std::array<float, 4> SafeAreaKoefficient{0, 0, 1, 1};
    /// Platform names ("Linux", "IPhonePlayer", ...); empty: every platform.
    std::vector<std::string> EnabledPlatforms;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Enable", Enable);
        v("Size", Size);
        v("UseSafeArea", UseSafeArea);
        v("SafeAreaKoefficient", SafeAreaKoefficient);
        v("EnabledPlatforms", EnabledPlatforms);
    }
};

/// How the screenshot tool is set up: its keys (by name, as scripts write them: "F1"), its
/// pictures and the frames it waits before each.
struct ScreenShotMakerConfig {
    bool DontDestroy = true;
    bool MakeScreenshotsForAllPlatforms = false;
    std::string ScreenShotKey = "F1";
    std::string CurResScreenShotKey = "F1";
    std::vector<std::string> ScreenShotKeys{"", ""};
    bool ScreenShotAnyKey = false;
    std::vector<ScreenShotSize> ScreenShotSizes;
    int frames = 30;

    template <class V>
    void Fields(V& v) {
        v("DontDestroy", DontDestroy);
        v("MakeScreenshotsForAllPlatforms", MakeScreenshotsForAllPlatforms);
        v("ScreenShotKey", ScreenShotKey);
        v("CurResScreenShotKey", CurResScreenShotKey);
        v("ScreenShotKeys", ScreenShotKeys);
        v("ScreenShotAnyKey", ScreenShotAnyKey);
        v("ScreenShotSizes", ScreenShotSizes);
        v("frames", frames);
    }
};

} // namespace Orvelle::ScreenshotMaker
