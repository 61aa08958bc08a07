/*
 * Moves the mixer's samples into SDL's device queue. The constructor opens the device and notes
 * its rate, and Submit first has Attach bring the mixer to that rate, then takes the samples. They
 * are taken even without a device, and then dropped.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

#include <string>
#include <vector>

namespace Engine {

namespace {
constexpr double LeadSeconds = 0.05;    // silence queued ahead when the queue runs dry
constexpr double BacklogSeconds = 0.25; // more than this queued is dropped
} // namespace

SdlAudio::SdlAudio(bool wanted) {
    if (!wanted) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("No audio device, sound runs silently: ") + SDL_GetError());
        return;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::DefaultOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // The last 0 allows no changes to the format, so SDL converts for the hardware and the queue
    // takes mono floats as asked.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Debug::Log(std::string("No audio device, sound runs silently: ") + SDL_GetError());
        return;
    }
    _rate = have.freq;
    // SDL opens a device paused; without this call the queue would never play.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Attach(AudioMixer& mixer) {
    if (_device == 0 || (mixer.OutputEnabled() && mixer.OutputRate() == _rate)) {
        return;
    }
    mixer.SetOutputRate(_rate);
    mixer.SetOutputEnabled(true);
}

void SdlAudio::Submit(AudioMixer& mixer) {
    Attach(mixer);
    std::vector<float> samples = mixer.TakeOutput();
    if (_device == 0) {
        return;
    }
    const auto bytesPerSecond = static_cast<Uint32>(_rate) * sizeof(float);
    Uint32 queued = SDL_GetQueuedAudioSize(_device);
    // At 48000 Hz a second is 192000 bytes, so more than 48000 queued bytes are thrown away; the
    // queue then counts as dry and gets about 2400 samples of silence first.
    if (queued > static_cast<Uint32>(bytesPerSecond * BacklogSeconds)) {
        SDL_ClearQueuedAudio(_device);
        queued = 0;
    }
    if (queued == 0) {
        std::vector<float> lead(static_cast<size_t>(_rate * LeadSeconds), 0.0f);
        SDL_QueueAudio(_device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    }
    if (!samples.empty()) {
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    }
}

} // namespace Engine
