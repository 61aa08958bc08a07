#pragma once

#include <SDL.h>

namespace Engine {

class AudioMixer;

/// The audio device, fed by queueing what the mixer mixed each frame. Keeps a little sound
/// queued ahead so frame-time jitter does not crackle, and drops the backlog when the game
/// produced sound faster than the device plays it.
class SdlAudio {
public:
    /// Opens the default device (mono float); without one, IsOpen is false and Submit drops sound.
    explicit SdlAudio(bool wanted);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    [[nodiscard]] bool IsOpen() const { return _device != 0; }
    /// Turns the mixer's output on at the device's rate (when a device is open).
    void Attach(AudioMixer& mixer);
    void Submit(AudioMixer& mixer);

private:
    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    int _rate = 48000;
};

} // namespace Engine
