#pragma once

#include "engine/assets/EnumJson.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/SoundScore.h"
#include "engine/storage/Json.h"

#include <array>
#include <optional>

namespace Engine {

/// The names sound assets use for the waveforms, in the enumeration's order.
inline constexpr std::array<const char*, 5> WaveformNames = {"Sine", "Square", "Triangle", "Saw", "Noise"};

/// What a sound asset (assets/config/sounds/<name>.json) describes: one synthesised sound, or a
/// score of notes (a file with "tracks"), such as a loop of music.
struct SoundAsset {
    SoundDescription sound;
    std::optional<SoundScore> score;
};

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

/// A sound asset is a SoundDescription, or a score:
///
///     { "tempo": 96, "loop": true,
///       "tracks": [ { "waveform": "Square", "volume": 0.2, "gate": 0.8,
///                     "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.05 },
///                     "notes": "D4 F4 A4:2 | G4 - E4:2" } ] }
///
/// "tempo" is in beats a minute, above 0 and at most 400; "loop" (default true) makes the clip
/// exactly as long as its longest track; track members follow ScoreTrack, with "volume" and
/// "gate" from 0 to 1 (gate above 0) and the envelope as a sound's. A score lasts at most 120 s.
template <>
struct Adapter<SoundAsset> {
    static void Read(const Value& json, SoundAsset& out, Reader& reader);
    static Value Write(const SoundAsset& asset, Writer& writer);
};

} // namespace Json

} // namespace Engine
