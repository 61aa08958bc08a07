/*
 * Lets the frame loop run without a window: mixed sound is taken and dropped, and screenshot
 * requests are refused.
 */
#include "engine/backend/NullBackend.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace Engine {

void NullBackend::PlayAudio(AudioMixer& mixer) {
    (void)mixer.TakeOutput();
}

bool NullBackend::SaveScreenshot(const std::filesystem::path& path) {
    Debug::LogWarning("Screenshot not saved, nothing is drawn without a window: " + path.string());
    return false;
}

} // namespace Engine
