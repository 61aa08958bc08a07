/*
 * Moves one frame's data between the runtime, the overlay and picture builders and the backend.
 * Screenshot requests are taken after Present, so one raised by the tick or the tool keys shows
 * the frame it was asked in.
 */
#include "engine/backend/FrameLoop.h"

#include "engine/backend/DeveloperKeys.h"
#include "engine/backend/IBackend.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

FrameLoop::FrameLoop(Runtime& runtime, IBackend& backend, FramePacer pacer)
    : _runtime(runtime), _backend(backend), _pacer(std::move(pacer)) {}

bool FrameLoop::Step() {
    return Step(_pacer.WaitForNextFrame(Application::TargetFrameRate()));
}

bool FrameLoop::Step(double realDeltaSeconds) {
    _backend.PollEvents();
    _runtime.Tick(realDeltaSeconds);
    DeveloperKeys::Update();

    if (_backend.Draws()) {
        _overlay.Clear();
        if (_overlayBuilder) {
            _overlayBuilder(_overlay);
        }
        // Emptied even without a builder, because _frame lives on between steps.
        _frame.pictures.clear();
        if (_pictureBuilder) {
            _pictureBuilder(_frame.pictures);
        }
        RenderListBuilder::BuildFrame(_frame);
        _backend.Present(_frame, _overlay);
    }
    // Also runs when the backend draws nothing, so the mixer's output is still collected.
    _backend.PlayAudio(_runtime.Audio());
    for (const auto& path : ScreenCapture::TakeRequests()) {
        if (!_backend.SaveScreenshot(path)) {
            _failedScreenshots.push_back(path);
        }
    }
    return !Application::IsQuitRequested();
}

int FrameLoop::Run(int maxFrames) {
    int frames = 0;
    // A limit of 0 runs no frame, and the frame that sees the quit still counts.
    while (maxFrames < 0 || frames < maxFrames) {
        ++frames;
        if (!Step()) {
            break;
        }
    }
    return frames;
}

} // namespace Engine
