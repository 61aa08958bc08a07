#pragma once

#include "engine/backend/FramePacer.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

class IBackend;
class Runtime;

/// The loop of a run with a backend: each step polls the backend's events, runs the engine's frame
/// (the same Tick headless runs use), reads the desktop's tool keys (DeveloperKeys), draws the
/// frame, sends its sound and saves the screenshots asked for during it. A window's loop paces
/// itself to Application::TargetFrameRate and runs each frame with its real duration; an offscreen
/// run steps fixed durations, as fast as it can.
class FrameLoop {
public:
    FrameLoop(Runtime& runtime, IBackend& backend, FramePacer pacer = FramePacer());

    /// Fills the overlay drawn over the 3D scene each frame (the UI's drawing); none: no overlay.
    void SetOverlayBuilder(std::function<void(DrawList2D&)> builder) { _overlayBuilder = std::move(builder); }
    /// Fills the pictures drawn into textures before the 3D passes (world-space canvases), after the
    /// overlay and before the passes are built; none: no pictures.
    void SetPictureBuilder(std::function<void(std::vector<TexturePicture>&)> builder) {
        _pictureBuilder = std::move(builder);
    }

    /// One paced frame with its real duration; false once the application has been asked to quit.
    bool Step();
    /// One frame of `realDeltaSeconds`, at once (no pacing); false once quit was asked for.
    bool Step(double realDeltaSeconds);
    /// Steps until quit, or until `maxFrames` frames when it is not negative; returns the frames run.
    int Run(int maxFrames = -1);

    /// The screenshots that could not be saved (the backend logged why), oldest first.
    [[nodiscard]] const std::vector<std::filesystem::path>& FailedScreenshots() const {
        return _failedScreenshots;
    }

private:
    Runtime& _runtime;
    IBackend& _backend;
    FramePacer _pacer;
    RenderFrame _frame;
    DrawList2D _overlay;
    std::function<void(DrawList2D&)> _overlayBuilder;
    std::function<void(std::vector<TexturePicture>&)> _pictureBuilder;
    std::vector<std::filesystem::path> _failedScreenshots;
};

} // namespace Engine
