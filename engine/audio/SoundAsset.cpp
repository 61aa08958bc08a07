#include "engine/audio/SoundAsset.h"

#include "engine/storage/JsonNumbers.h"

#include <string>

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

/// Fails at `member` (inside `group` when given) unless `ok`.
void Check(Reader& reader, bool ok, const char* group, const char* member, const std::string& rule,
           float value) {
    if (ok) {
        return;
    }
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
    f.sound = out;
    f.envelope.envelope = out.envelope;
    reader.Read(json, f);
    const SoundDescription& s = f.sound;
    const Envelope& e = f.envelope.envelope;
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

Value Adapter<SoundDescription>::Write(const SoundDescription& sound, Writer& writer) {
    SoundFields f;
    f.sound = sound;
    f.envelope.envelope = sound.envelope;
    return writer.Write(f);
}

} // namespace Engine::Json
