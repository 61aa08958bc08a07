#pragma once

#include "engine/backend/IBackend.h"
#include "engine/backend/SdlBackendOptions.h"
#include "engine/core/Vector2.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The desktop platform on SDL2: a window (or an offscreen surface), mouse and touch as the one
/// pointer, keys (arrows and WASD as the joystick, Escape as back), the render list drawn with
/// triangles, text through SDL_ttf, sound through the audio device and PNG screenshots.
class SdlBackend final : public IBackend {
public:
    /// Starts SDL and opens the window or the offscreen surface, sets the engine's screen size and,
    /// when a font opens, makes text layout measure with it (until the backend goes). Null when SDL
    /// cannot start, with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options,
                                                            std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents() override;
    void Present(const RenderFrame& frame, const DrawList2D& overlay) override;
    void PlayAudio(AudioMixer& mixer) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    [[nodiscard]] bool Draws() const override { return true; }

    /// Draws a 2D list onto the frame being drawn (Present calls it after the 3D passes).
    void DrawOverlay(const DrawList2D& overlay);
    /// The size text takes when drawn: its width and height in pixels, lines broken at
    /// `wrapWidth` when above 0. Zero without a font.
    [[nodiscard]] Vector2 MeasureText(const std::string& utf8, float fontSize, bool bold = false,
                                      float wrapWidth = 0.0f);

    [[nodiscard]] bool IsOffscreen() const;
    [[nodiscard]] bool HasAudioDevice() const;
    [[nodiscard]] bool HasFont() const;
    /// The drawing surface's size in pixels (the window's, after resizes).
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
