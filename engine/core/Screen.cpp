#include "engine/core/Screen.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};
};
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
    State().safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}
void Screen::Reset() {
    State() = ScreenState{};
}

} // namespace Engine
