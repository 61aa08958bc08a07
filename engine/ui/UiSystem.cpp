/*
 * Runs the UI's frame steps in a fixed order: input and layout both refresh the root canvases
 * first, so that they work on canvases fitted to the current screen, and Reset clears state
 * between runs.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiAnimationBindings.h"

namespace Engine {

void UiSystem::ProcessInput() {
    Canvas::RefreshRootCanvases();
    PointerDispatcher::ProcessFrame();
    FloatingJoystick::ProcessAxis();
}

void UiSystem::RunLayoutPass() {
    Canvas::RefreshRootCanvases();
    LayoutRebuilder::RunLayoutPass();
}

void UiSystem::Reset() {
    PointerDispatcher::Reset();
    LayoutRebuilder::Reset();
    Canvas::ResetRegistry();
    FloatingJoystick::ResetRegistry();
    UiAnimationBindings::Register();
}

} // namespace Engine
