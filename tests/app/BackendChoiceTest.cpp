/*
 * Checks the choice of drawing backend as a truth table over three inputs: headless, a screenshot
 * option and a script that takes screenshots. Each row gives the backend asked for first and the
 * one to fall back on without a display.
 */
#include "app/BackendChoice.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::App;

namespace {

TEST(BackendChoiceTest, AWindowUnlessHeadlessAndOffscreenOnlyWhenAPictureIsWanted) {
    struct Case {
        bool headless;
        bool screenshotOption;
        bool scriptScreenshots;
        BackendKind requested;
        BackendKind withoutDisplay;
    };
    // A wanted picture turns None into Offscreen, from either source. For headless rows the two
    // answers agree, as no window was requested.
    const std::vector<Case> cases = {
        {false, false, false, BackendKind::Window, BackendKind::None},
        {false, true, false, BackendKind::Window, BackendKind::Offscreen},
        {false, false, true, BackendKind::Window, BackendKind::Offscreen},
        {true, false, false, BackendKind::None, BackendKind::None},
        {true, true, false, BackendKind::Offscreen, BackendKind::Offscreen},
        {true, false, true, BackendKind::Offscreen, BackendKind::Offscreen},
    };
    for (const Case& c : cases) {
        Options options;
        options.headless = c.headless;
        if (c.screenshotOption) {
            options.screenshotFile = "shot.png";
        }
        EXPECT_EQ(RequestedBackend(options, c.scriptScreenshots), c.requested)
            << c.headless << c.screenshotOption << c.scriptScreenshots;
        EXPECT_EQ(HeadlessFallback(options, c.scriptScreenshots), c.withoutDisplay)
            << c.headless << c.screenshotOption << c.scriptScreenshots;
    }
}

} // namespace
