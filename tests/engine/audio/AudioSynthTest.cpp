/*
 * Checks sound synthesis from its parts up to whole clips. The envelope and the waveforms are
 * sampled at points with known values, then clips built from descriptions are judged by sample
 * count, sign changes and peak. The last test layers several sounds into one clip. Flat envelopes
 * are used for clips so that the waveform and the volume alone decide each sample.
 */
#include "engine/audio/AudioSynth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

TEST(AudioSynthTest, EnvelopeRisesDecaysHoldsAndReleases) {
    // In order: attack, decay and release times in seconds around a sustain level, so 0.5 is a
    // level and not a time.
    const Envelope adsr{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        const char* what;
        float time;
        float length;
        float level;
    };
    // The release ends at the sound's length, so for 1 s it starts at 0.6 s, and at 0.8 s half of
    // the 0.5 is left. At length 0.4 it covers the whole sound and multiplies the other stages: at
    // 0.05 s the attack gives 0.5 and the fade 0.35 / 0.4.
    const Case cases[] = {
        {"before the start", -0.1f, 1.0f, 0.0f},
        {"start of the attack", 0.0f, 1.0f, 0.0f},
        {"half the attack", 0.05f, 1.0f, 0.5f},
        {"peak", 0.1f, 1.0f, 1.0f},
        {"half the decay", 0.2f, 1.0f, 0.75f},
        {"sustain", 0.5f, 1.0f, 0.5f},
        {"half the release", 0.8f, 1.0f, 0.25f},
        {"the end", 1.0f, 1.0f, 0.0f},
        {"a short sound fades while it decays", 0.2f, 0.4f, 0.75f * 0.5f},
        {"a short sound still rises", 0.05f, 0.4f, 0.5f * (0.35f / 0.4f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EnvelopeLevel(adsr, c.time, c.length), c.level, 1e-5f) << c.what;
    }
    // A sound shorter than its release fades from its first sample.
    EXPECT_NEAR(EnvelopeLevel({0, 0, 1, 2}, 0.5f, 1.0f), 0.5f, 1e-5f);
    // Attack, decay and release are all zero here, so no stage may divide by its own duration.
    EXPECT_NEAR(EnvelopeLevel({0, 0, 1, 0}, 0.0f, 1.0f), 1.0f, 1e-5f) << "no attack: full at once";
}

TEST(AudioSynthTest, WaveformsAtKeyPhases) {
    struct Case {
        Waveform wave;
        float phase;
        float value;
    };
    // Phase counts whole periods and wraps: the saw at 1.25 is read at 0.25, giving -0.5.
    const Case cases[] = {
        {Waveform::Sine, 0.0f, 0.0f},       {Waveform::Sine, 0.25f, 1.0f},
        {Waveform::Sine, 0.75f, -1.0f},     {Waveform::Square, 0.1f, 1.0f},
        {Waveform::Square, 0.6f, -1.0f},    {Waveform::Triangle, 0.0f, 0.0f},
        {Waveform::Triangle, 0.25f, 1.0f},  {Waveform::Triangle, 0.5f, 0.0f},
        {Waveform::Triangle, 0.75f, -1.0f}, {Waveform::Saw, 0.0f, -1.0f},
        {Waveform::Saw, 0.5f, 0.0f},        {Waveform::Saw, 1.25f, -0.5f},
    };
    // The noise generator's state, which the caller keeps and passes in. Starting from a fixed
    // value makes the sequence the same on every run.
    uint32_t noise = 1;
    for (const Case& c : cases) {
        EXPECT_NEAR(WaveformSample(c.wave, c.phase, noise), c.value, 1e-5f)
            << static_cast<int>(c.wave) << " at " << c.phase;
    }
    // The bounds start reversed so that the first sample replaces both. The checks then ask for
    // values in [-1, 1) that come within 0.1 of either end.
    float low = 1, high = -1;
    for (int i = 0; i < 1000; ++i) {
        float v = WaveformSample(Waveform::Noise, 0, noise);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LT(high, 1.0f);
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
}

TEST(AudioSynthTest, ClipsHaveTheirLengthPitchAndVolume) {
    SoundDescription beep;
    beep.waveform = Waveform::Square;
    beep.frequency = 100.0f;
    beep.length = 0.5f;
    beep.volume = 0.25f;
    beep.envelope = {0, 0, 1, 0};
    auto clip = AudioClip::Synthesize("beep", beep, 8000);
    EXPECT_EQ(clip->SampleCount(), 4000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    // A 100 Hz square wave changes sign twice per period: 100 times in half a second.
    int flips = 0;
    // A period is 80 samples, so each half is 40 and 4000 samples hold 100 halves with 99 changes
    // between them. The margin of one allows for rounding at an edge.
    for (int i = 1; i < clip->SampleCount(); ++i) {
        flips += (clip->Samples()[i] > 0) != (clip->Samples()[i - 1] > 0) ? 1 : 0;
        ASSERT_LE(std::fabs(clip->Samples()[i]), 0.25f + 1e-6f);
    }
    EXPECT_NEAR(flips, 99, 1);

    SoundDescription broken = beep;
    // A negative length gives an empty clip, not a huge count. The volume of 7 matters only below,
    // where the length is valid again and the peak must stay within 1.
    broken.length = -3;
    broken.volume = 7;
    EXPECT_EQ(AudioClip::Synthesize("broken", broken)->SampleCount(), 0);
    broken.length = 0.01f;
    auto loud = AudioClip::Synthesize("loud", broken, 8000);
    EXPECT_LE(*std::max_element(loud->Samples().begin(), loud->Samples().end()), 1.0f);
}

TEST(AudioSynthTest, ComposedClipsMixLayersAtTheirStartsAndStayInRange) {
    SoundDescription tone{Waveform::Square, 50.0f, 0.0f, 0.1f, {0, 0, 1, 0}, 0.8f};
    // 50 Hz at 1000 samples a second: each period is 10 samples high, then 10 low.
    auto clip = AudioClip::Compose("chord", {{0.0f, tone}, {0.06f, tone}, {0.3f, tone}}, 1000);
    // The last layer starts at 0.3 s and lasts 0.1 s, so the clip ends at 0.4 s.
    EXPECT_EQ(clip->SampleCount(), 400);
    EXPECT_FLOAT_EQ(clip->Samples()[5], 0.8f) << "one layer";
    // Sample 62 is 2 samples into a period of the first layer and 2 into the second, which began
    // at 60. Both are high, and 1.6 is cut to 1.
    EXPECT_FLOAT_EQ(clip->Samples()[62], 1.0f) << "two layers of 0.8 kept at 1";
    // The second layer ends at sample 160 and the third starts at 300.
    EXPECT_FLOAT_EQ(clip->Samples()[200], 0.0f) << "the gap";
}
