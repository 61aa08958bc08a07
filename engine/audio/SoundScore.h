#pragma once

#include "engine/audio/AudioSynth.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One voice of a score: how its notes sound, and the notes.
///
/// Notes are written as text, one token per note, separated by spaces: a pitch such as "C4",
/// "F#3" or "Bb2" (A4 is 440 Hz), several pitches joined by "+" for a chord ("C3+E3+G3"), or "-"
/// for a rest, each followed by ":" and its length in beats when it is not one beat ("G4:2",
/// "-:0.5"). "|" may stand between tokens as a bar line and is ignored.
struct ScoreTrack {
    Waveform waveform = Waveform::Triangle;
    Envelope envelope;
    float volume = 0.3f; ///< in [0, 1], for each note
    /// The part of each note's length that sounds, in (0, 1]; the rest is silence before the next.
    float gate = 0.9f;
    std::string notes;
};

/// A short piece of music for a clip: tracks played together at `tempo` beats a minute. The piece
/// lasts as long as its longest track. A looping score is cut to exactly that length, and what
/// rings past its end (the last notes' releases) sounds again from its start, so the clip loops
/// without a seam.
struct SoundScore {
    float tempo = 120.0f;
    bool loop = true;
    std::vector<ScoreTrack> tracks;
};

/// A note's pitch in Hz from its name ("A4" is 440, "C#5", "Eb3"); empty when it is not a pitch.
[[nodiscard]] std::optional<float> NoteFrequency(std::string_view name);

/// The notes of a track as sounds placed in time; throws std::invalid_argument naming the first
/// token that cannot be read.
[[nodiscard]] std::vector<SoundLayer> ScoreTrackLayers(const ScoreTrack& track, float tempo);
/// The length in beats of a track's notes; throws as ScoreTrackLayers does.
[[nodiscard]] float ScoreTrackBeats(const ScoreTrack& track);
/// The length of the piece in seconds.
[[nodiscard]] float ScoreLength(const SoundScore& score);

} // namespace Engine
