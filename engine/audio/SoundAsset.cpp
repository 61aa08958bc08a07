/*
 * Converts sound assets between JSON and the engine's structs, choosing between a single sound and
 * a score by the presence of "tracks". Small field structs name the JSON members once, and the
 * same list serves reading and writing. Reading a description or score fills such a struct first,
 * checks its ranges and parses its notes, and then hands the result to the caller's object.
 */
#include "engine/audio/SoundAsset.h"

#include "engine/storage/JsonNumbers.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Json {

namespace {

constexpr float MaxFrequency = 20000.0f;
constexpr float MaxSeconds = 10.0f;

struct EnvelopeFields {
    Envelope envelope;

    template <class V>
    void Fields(V& v) {
        v("attack", envelope.attack);
        v("decay", envelope.decay);
        v("sustain", envelope.sustain);
        v("release", envelope.release);
    }
};

// Fields visits the separate `envelope`, not `sound.envelope`, because the JSON object needs its
// own field struct. Read and Write must therefore copy the envelope across by hand, or its values
// would be lost.
struct SoundFields {
    SoundDescription sound;
    EnvelopeFields envelope;

    template <class V>
    void Fields(V& v) {
        v("waveform", sound.waveform);
        v("frequency", sound.frequency);
        v("endFrequency", sound.endFrequency);
        v("length", sound.length);
        v("envelope", envelope);
        v("volume", sound.volume);
    }
};

// Split like SoundFields: the envelope read from JSON lands beside `track` and has to be copied
// into it.
struct TrackFields {
    ScoreTrack track;
    EnvelopeFields envelope;

    template <class V>
    void Fields(V& v) {
        v("waveform", track.waveform);
        v("envelope", envelope);
        v("volume", track.volume);
        v("gate", track.gate);
        v("notes", track.notes);
    }
};

// `score.tracks` is not visited by Fields; the notes travel through `tracks`, which the adapter
// converts one by one in both directions.
struct ScoreFields {
    SoundScore score;
    std::vector<TrackFields> tracks;

    template <class V>
    void Fields(V& v) {
        v("tempo", score.tempo);
        v("loop", score.loop);
        v("tracks", tracks);
    }
};

constexpr float MaxTempo = 400.0f;
constexpr float MaxScoreSeconds = 120.0f;

/// Fails at `member` (inside `group` when given) unless `ok`.
void Check(Reader& reader, bool ok, const char* group, const char* member, const std::string& rule,
           float value) {
    if (ok) {
        return;
    }
    // Both scopes are held in named variables so that they are still open when Fail runs, and the
    // error names the member within its group.
    if (group != nullptr) {
        auto outer = reader.Member(group);
        auto inner = reader.Member(member);
        reader.Fail("must be " + rule + ", found " + ShortestText(value));
    }
    auto scope = reader.Member(member);
    reader.Fail("must be " + rule + ", found " + ShortestText(value));
}

} // namespace

void Adapter<SoundDescription>::Read(const Value& json, SoundDescription& out, Reader& reader) {
    SoundFields f;
    // Starting from the caller's values lets members left out of the JSON keep them. The envelope
    // is seeded separately since it is read into its own struct.
    f.sound = out;
    f.envelope.envelope = out.envelope;
    reader.Read(json, f);
    const SoundDescription& s = f.sound;
    const Envelope& e = f.envelope.envelope;
    // The rules are written as what must hold, so a NaN, for which comparisons are false, is
    // refused too.
    Check(reader, s.frequency > 0.0f && s.frequency <= MaxFrequency, nullptr, "frequency",
          "above 0 and at most 20000 Hz", s.frequency);
    Check(reader, s.endFrequency >= 0.0f && s.endFrequency <= MaxFrequency, nullptr, "endFrequency",
          "from 0 (no glide) to 20000 Hz", s.endFrequency);
    Check(reader, s.length > 0.0f && s.length <= MaxSeconds, nullptr, "length", "above 0 and at most 10 s",
          s.length);
    Check(reader, s.volume >= 0.0f && s.volume <= 1.0f, nullptr, "volume", "from 0 to 1", s.volume);
    Check(reader, e.attack >= 0.0f && e.attack <= MaxSeconds, "envelope", "attack", "from 0 to 10 s",
          e.attack);
    Check(reader, e.decay >= 0.0f && e.decay <= MaxSeconds, "envelope", "decay", "from 0 to 10 s", e.decay);
    Check(reader, e.sustain >= 0.0f && e.sustain <= 1.0f, "envelope", "sustain", "from 0 to 1", e.sustain);
    Check(reader, e.release >= 0.0f && e.release <= MaxSeconds, "envelope", "release", "from 0 to 10 s",
          e.release);
    out = s;
    out.envelope = e;
}

void Adapter<SoundAsset>::Read(const Value& json, SoundAsset& out, Reader& reader) {
    // Anything that is not an object with "tracks" is read as a single sound. Clearing the score
    // matters because Write and SoundLibrary::Clip take a present score over the sound.
    if (!json.is_object() || !json.contains("tracks")) {
        out.score.reset();
        reader.Read(json, out.sound);
        return;
    }
    // Unlike a single sound, a score starts from the defaults and not from what `out` held;
    // `out.sound` is left as it was.
    ScoreFields f;
    reader.Read(json, f);
    Check(reader, f.score.tempo > 0.0f && f.score.tempo <= MaxTempo, nullptr, "tempo",
          "above 0 and at most 400 beats a minute", f.score.tempo);
    auto tracksScope = reader.Member("tracks");
    for (size_t i = 0; i < f.tracks.size(); ++i) {
        auto scope = reader.Element(i);
        ScoreTrack track = f.tracks[i].track;
        const Envelope& e = f.tracks[i].envelope.envelope;
        track.envelope = e;
        Check(reader, track.volume >= 0.0f && track.volume <= 1.0f, nullptr, "volume", "from 0 to 1",
              track.volume);
        Check(reader, track.gate > 0.0f && track.gate <= 1.0f, nullptr, "gate", "above 0 and at most 1",
              track.gate);
        Check(reader, e.attack >= 0.0f && e.attack <= MaxSeconds, "envelope", "attack", "from 0 to 10 s",
              e.attack);
        Check(reader, e.decay >= 0.0f && e.decay <= MaxSeconds, "envelope", "decay", "from 0 to 10 s",
              e.decay);
        Check(reader, e.sustain >= 0.0f && e.sustain <= 1.0f, "envelope", "sustain", "from 0 to 1",
              e.sustain);
        Check(reader, e.release >= 0.0f && e.release <= MaxSeconds, "envelope", "release", "from 0 to 10 s",
              e.release);
        // The beats are not needed here: parsing the notes makes a bad token fail while the asset
        // is read, at this track's "notes", instead of later when the clip is synthesised.
        try {
            (void)ScoreTrackBeats(track);
        } catch (const std::invalid_argument& error) {
            auto notes = reader.Member("notes");
            reader.Fail(error.what());
        }
        f.score.tracks.push_back(std::move(track));
    }
    const float seconds = ScoreLength(f.score);
    // Zero covers a score without tracks or with empty notes; one empty track is accepted beside a
    // longer one. At 120 beats a minute, 240 beats last exactly 120 s and pass.
    if (!(seconds > 0.0f) || seconds > MaxScoreSeconds) {
        reader.Fail("a score must last above 0 and at most 120 s, found " + ShortestText(seconds) + " s");
    }
    out.score = std::move(f.score);
}

Value Adapter<SoundAsset>::Write(const SoundAsset& asset, Writer& writer) {
    if (!asset.score) {
        // Written without "tracks", so Read takes it back as a single sound.
        return writer.Write(asset.sound);
    }
    ScoreFields f;
    f.score = *asset.score;
    for (const ScoreTrack& track : asset.score->tracks) {
        TrackFields t;
        t.track = track;
        t.envelope.envelope = track.envelope;
        f.tracks.push_back(std::move(t));
    }
    return writer.Write(f);
}

Value Adapter<SoundDescription>::Write(const SoundDescription& sound, Writer& writer) {
    SoundFields f;
    f.sound = sound;
    f.envelope.envelope = sound.envelope;
    return writer.Write(f);
}

} // namespace Engine::Json
