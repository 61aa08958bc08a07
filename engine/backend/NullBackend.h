#pragma once

#include "engine/backend/IBackend.h"

namespace Engine {

/// The headless platform: no events, no picture, silent sound (the mixer still keeps time).
class NullBackend final : public IBackend {
public:
    void PollEvents() override {}
    void Present(const RenderFrame& /*frame*/, const DrawList2D& /*overlay*/) override {}
    void PlayAudio(AudioMixer& mixer) override;
    /// Logs a warning and writes nothing.
    bool SaveScreenshot(const std::filesystem::path& path) override;
    [[nodiscard]] bool Draws() const override { return false; }
};

} // namespace Engine
