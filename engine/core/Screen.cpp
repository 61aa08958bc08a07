/*
 * Keeps the screen size, notch and safe area in one process-wide state. Changing the size or the
 * notch recomputes the safe area, so a custom area holds only until the next such change and has
 * to be set after them.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};
    int notch = 0;
};

// With y pointing up from the bottom, reducing the height cuts rows off the top: 960 with a notch
// of 60 leaves y 0 to 900.
Rect FullScreenLessNotch(const ScreenState& state) {
    const int notch = std::clamp(state.notch, 0, state.height);
    return Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height - notch)};
}
ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Rect Screen::SafeArea() {
    return State().safeArea;
}
float Screen::Dpi() {
    return 160.0f;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
    State().safeArea = FullScreenLessNotch(State());
}

void Screen::SetSimulatedNotch(int topPixels) {
    State().notch = std::max(topPixels, 0);
    State().safeArea = FullScreenLessNotch(State());
}

int Screen::SimulatedNotch() {
    return State().notch;
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}
void Screen::Reset() {
    State() = ScreenState{};
}

} // namespace Engine
