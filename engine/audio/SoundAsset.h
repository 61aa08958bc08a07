#pragma once

#include "engine/assets/EnumJson.h"
#include "engine/audio/AudioSynth.h"
#include "engine/storage/Json.h"

#include <array>

namespace Engine {

/// The names sound assets use for the waveforms, in the enumeration's order.
inline constexpr std::array<const char*, 5> WaveformNames = {"Sine", "Square", "Triangle", "Saw", "Noise"};

namespace Json {

template <>
struct Adapter<Waveform> {
    static void Read(const Value& json, Waveform& out, Reader& reader) {
        ReadEnumName(json, out, reader, WaveformNames);
    }
    static Value Write(Waveform waveform, Writer&) { return WriteEnumName(waveform, WaveformNames); }
};

/// A sound asset (assets/config/sounds/<name>.json) is one SoundDescription:
///
///     { "waveform": "Square", "frequency": 880, "endFrequency": 1320, "length": 0.08,
///       "envelope": { "attack": 0.002, "decay": 0.03, "sustain": 0.4, "release": 0.04 },
///       "volume": 0.5 }
///
/// Members left out keep SoundDescription's defaults. Pitches are from 0 (only "endFrequency",
/// meaning no glide) to 20000 Hz, lengths above 0 and at most 10 s, envelope times at most 10 s,
/// "sustain" and "volume" from 0 to 1; anything else fails naming the member.
template <>
struct Adapter<SoundDescription> {
    static void Read(const Value& json, SoundDescription& out, Reader& reader);
    static Value Write(const SoundDescription& sound, Writer& writer);
};

} // namespace Json

} // namespace Engine
