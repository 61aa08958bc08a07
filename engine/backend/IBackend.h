#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

#include <filesystem>

namespace Engine {

class AudioMixer;

/// What the platform does for the frame loop: events in, pictures and sound out.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// Turns the platform's pending events into Input events (Input::Enqueue); a closed window
    /// asks the application to quit.
    virtual void PollEvents() = 0;
    /// Draws the 3D passes, then the overlay on top, and shows the result.
    virtual void Present(const RenderFrame& frame, const DrawList2D& overlay) = 0;
    /// Sends what the mixer mixed since the last call to the audio device (without one: drops it).
    virtual void PlayAudio(AudioMixer& mixer) = 0;
    /// Writes the last presented frame as a PNG file; false, with the reason logged, when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    /// False for a backend that draws nothing, so the loop need not build what to draw.
    [[nodiscard]] virtual bool Draws() const = 0;
};

} // namespace Engine
