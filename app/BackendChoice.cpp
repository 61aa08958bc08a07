/*
 * Chooses what a run draws with from its options and script alone, opening nothing, so a window
 * that later fails can fall back by the same rule.
 */
#include "app/BackendChoice.h"

namespace Orvelle::App {

BackendKind RequestedBackend(const Options& options, bool scriptTakesScreenshots) {
    if (!options.headless) {
        return BackendKind::Window;
    }
    return HeadlessFallback(options, scriptTakesScreenshots);
}

BackendKind HeadlessFallback(const Options& options, bool scriptTakesScreenshots) {
    return options.screenshotFile || scriptTakesScreenshots ? BackendKind::Offscreen : BackendKind::None;
}

} // namespace Orvelle::App
