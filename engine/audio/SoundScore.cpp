/*
 * Parses the text notation of a score track and places its notes in time. SplitTokens cuts the
 * text, ParseToken reads one token's pitches and beats, and NoteFrequency turns a name into Hz.
 * ScoreTrackLayers and ScoreTrackBeats run the same parser, so both throw on the same tokens.
 */
#include "engine/audio/SoundScore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

struct Token {
    std::vector<float> frequencies; // empty: a rest
    float beats = 1.0f;
};

std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        // A bar line is dropped only when it stands alone; "C4|" stays one token and fails as a
        // note.
        if (end > i && text.substr(i, end - i) != "|") {
            tokens.push_back(text.substr(i, end - i));
        }
        i = end;
    }
    return tokens;
}

Token ParseToken(std::string_view text) {
    Token token;
    std::string_view pitches = text;
    if (size_t colon = text.find(':'); colon != std::string_view::npos) {
        pitches = text.substr(0, colon);
        std::string_view beats = text.substr(colon + 1);
        auto [end, error] = std::from_chars(beats.data(), beats.data() + beats.size(), token.beats);
        // The number must use up the text, so "G4:2x" is refused. The negated comparison also
        // catches NaN.
        if (error != std::errc() || end != beats.data() + beats.size() || !(token.beats > 0.0f) ||
            token.beats > 64.0f) {
            throw std::invalid_argument("\"" + std::string(text) +
                                        "\": a length in beats above 0 and at most 64");
        }
    }
    // A rest keeps its beats but has no frequencies: it takes up time without producing a layer.
    if (pitches == "-") {
        return token;
    }
    size_t start = 0;
    while (true) {
        size_t plus = pitches.find('+', start);
        // A trailing "+" leaves an empty name here, which NoteFrequency refuses.
        std::string_view name = pitches.substr(start, plus == std::string_view::npos ? plus : plus - start);
        std::optional<float> frequency = NoteFrequency(name);
        if (!frequency) {
            throw std::invalid_argument("\"" + std::string(text) + "\": not a note such as C4, F#3 or Bb2, " +
                                        "a chord such as C3+E3+G3, or a rest \"-\"");
        }
        token.frequencies.push_back(*frequency);
        if (plus == std::string_view::npos) {
            break;
        }
        start = plus + 1;
    }
    return token;
}

} // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = Semitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain. The size test comes first so that "C#" does not read
    // past its end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        return std::nullopt;
    }
    const int octave = name[i] - '0';
    // MIDI numbering: A4 is 12 * 5 + 9 = 69, giving 440 Hz. A flat may cross the octave: Cb4 is
    // 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<SoundLayer> ScoreTrackLayers(const ScoreTrack& track, float tempo) {
    const float secondsPerBeat = 60.0f / std::max(tempo, 1.0f);
    const float gate = std::clamp(track.gate, 0.01f, 1.0f);
    std::vector<SoundLayer> layers;
    float beat = 0.0f;
    for (std::string_view text : SplitTokens(track.notes)) {
        const Token token = ParseToken(text);
        for (float frequency : token.frequencies) {
            SoundLayer layer;
            layer.start = beat * secondsPerBeat;
            layer.sound.waveform = track.waveform;
            layer.sound.frequency = frequency;
            // The gate shortens the sound, not the step to the next note: at tempo 120, "G4:2"
            // with gate 0.9 sounds for 0.9 s and the next note starts after 1 s.
            layer.sound.length = token.beats * secondsPerBeat * gate;
            layer.sound.envelope = track.envelope;
            layer.sound.volume = track.volume;
            layers.push_back(layer);
        }
        // Advances once per token, after its pitches, so the notes of a chord share one start.
        beat += token.beats;
    }
    return layers;
}

float ScoreTrackBeats(const ScoreTrack& track) {
    float beats = 0.0f;
    for (std::string_view text : SplitTokens(track.notes)) {
        beats += ParseToken(text).beats;
    }
    return beats;
}

float ScoreLength(const SoundScore& score) {
    float beats = 0.0f;
    for (const ScoreTrack& track : score.tracks) {
        beats = std::max(beats, ScoreTrackBeats(track));
    }
    // Uses the same lower limit on tempo as ScoreTrackLayers, so length and note positions agree.
    return beats * 60.0f / std::max(score.tempo, 1.0f);
}

} // namespace Engine
