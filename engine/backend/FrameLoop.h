#pragma once

#include "engine/backend/FramePacer.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

#include <functional>

namespace Engine {

class IBackend;
class Runtime;

/// The real-time loop of a window: each step paces to Application::TargetFrameRate, polls the
/// backend's events, runs the engine's frame with its real duration (the same Tick headless runs
/// use), draws it, sends its sound and saves the screenshots asked for during it.
class FrameLoop {
public:
    FrameLoop(Runtime& runtime, IBackend& backend, FramePacer pacer = FramePacer());

    /// Fills the overlay drawn over the 3D scene each frame (the UI's drawing); none: no overlay.
    void SetOverlayBuilder(std::function<void(DrawList2D&)> builder) { _overlayBuilder = std::move(builder); }

    /// One frame; false once the application has been asked to quit.
    bool Step();
    /// Steps until quit, or until `maxFrames` frames when it is not negative; returns the frames run.
    int Run(int maxFrames = -1);

private:
    Runtime& _runtime;
    IBackend& _backend;
    FramePacer _pacer;
    RenderFrame _frame;
    DrawList2D _overlay;
    std::function<void(DrawList2D&)> _overlayBuilder;
};

} // namespace Engine
