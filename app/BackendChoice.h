#pragma once

#include "app/Options.h"

namespace Orvelle::App {

/// What a run draws with.
enum class BackendKind {
    Window,    ///< a window, paced to the frame rate with real frame time
    Offscreen, ///< SDL's software renderer into memory, no display needed, fixed frame time
    None,      ///< nothing drawn, fixed frame time
};

/// The backend a run asks for: a window unless --headless. Headless runs draw offscreen only when
/// a picture is wanted (--screenshot, or a script that takes screenshots), and otherwise draw
/// nothing at all.
[[nodiscard]] BackendKind RequestedBackend(const Options& options, bool scriptTakesScreenshots);

/// Where a run goes when its window cannot open: headless, as RequestedBackend says for it.
[[nodiscard]] BackendKind HeadlessFallback(const Options& options, bool scriptTakesScreenshots);

} // namespace Orvelle::App
