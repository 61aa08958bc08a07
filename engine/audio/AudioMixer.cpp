/*
 * Moves the registered sources on by elapsed time and sums them into one stream. Advance turns
 * seconds into whole samples, Mix has each source add its part, and the result gathers in _output
 * until TakeOutput. Sources are held by plain pointer, so each must unregister before it dies, as
 * AudioSource's destructor does.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {
AudioMixer* g_current = nullptr;
}

AudioMixer::AudioMixer() : _previous(g_current) {
    g_current = this;
}

AudioMixer::~AudioMixer() {
    if (g_current == this) {
        g_current = _previous;
    }
}

AudioMixer& AudioMixer::Current() {
    assert(g_current != nullptr && "no audio mixer exists");
    return *g_current;
}

bool AudioMixer::Exists() {
    return g_current != nullptr;
}

void AudioMixer::Record(AudioLogEntry entry) {
    if (_log.size() >= MaxLogEntries) {
        // Drops a quarter at once, so a full log of 4096 shifts once per 1024 entries rather than
        // at each one.
        _log.erase(_log.begin(), _log.begin() + static_cast<std::ptrdiff_t>(MaxLogEntries / 4));
    }
    _log.push_back(std::move(entry));
}

void AudioMixer::Register(AudioSource* source) {
    // A source listed twice would be moved on twice per block.
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) {
        _sources.push_back(source);
    }
}

void AudioMixer::Unregister(AudioSource* source) {
    std::erase(_sources, source);
}

void AudioMixer::SetOutputRate(int samplesPerSecond) {
    _outputRate = std::max(samplesPerSecond, 1);
    // The clock restarts so the new rate does not owe or skip samples.
    _elapsed = 0.0;
    _framesDone = 0;
}

void AudioMixer::SetOutputEnabled(bool enabled) {
    _outputEnabled = enabled;
    if (!enabled) {
        _output.clear();
    }
}

std::vector<float> AudioMixer::TakeOutput() {
    std::vector<float> taken;
    taken.swap(_output);
    return taken;
}

void AudioMixer::SetMasterVolume(float volume) {
    _masterVolume = Mathf::Clamp01(volume);
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) {
        return;
    }
    if (out != nullptr) {
        std::fill(out, out + frames, 0.0f);
    }
    for (AudioSource* source : _sources) {
        source->MixInto(out, frames, _outputRate, _masterVolume);
    }
    if (out != nullptr) {
        for (int i = 0; i < frames; ++i) {
            out[i] = std::clamp(out[i], -1.0f, 1.0f);
        }
    }
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    _elapsed += seconds;
    // Counted from the running total, not per call: at 48000 Hz three calls of 0.00003 s reach
    // 1.44, 2.88 and 4.32, and give 1, 1 and 2 samples. The small addend keeps a sum just under a
    // whole number from coming out one sample short.
    auto total = static_cast<int64_t>(std::floor(_elapsed * _outputRate + 1e-6));
    auto frames = static_cast<int>(total - _framesDone);
    _framesDone = total;
    if (frames <= 0) {
        return;
    }
    if (!_outputEnabled) {
        Mix(nullptr, frames);
        return;
    }
    _block.resize(static_cast<size_t>(frames));
    Mix(_block.data(), frames);
    _output.insert(_output.end(), _block.begin(), _block.end());
    const auto cap = static_cast<size_t>(_outputRate);
    // The oldest samples go: with a cap of 48000, a stream of 48800 loses its first 800.
    if (_output.size() > cap) {
        _output.erase(_output.begin(), _output.begin() + static_cast<std::ptrdiff_t>(_output.size() - cap));
    }
}

} // namespace Engine
