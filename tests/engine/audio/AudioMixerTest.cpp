/*
 * Exercises sound mixing at two levels. The first tests call MixVoice on hand-built voices, using
 * clips whose samples reveal the read position or the gain. The later ones play AudioSource
 * components and pull frames from the engine's own mixer, so the sources and the mixer share state
 * from one step to the next. Most rates are set to 100 so that one output frame reads one clip
 * sample and the expected buffers can be worked out by hand.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <numeric>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Samples 0, 1, 2, ... at `rate`: reading the output tells where the voice read the clip.
std::shared_ptr<AudioClip> Ramp(int count, int rate) {
    std::vector<float> samples(static_cast<size_t>(count));
    std::iota(samples.begin(), samples.end(), 0.0f);
    return std::make_shared<AudioClip>("ramp", samples, rate);
}

// With every sample equal, the output shows the gain alone, wherever the voice happens to be
// reading.
std::shared_ptr<AudioClip> Constant(float value, int count, int rate) {
    return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<size_t>(count), value),
                                       rate);
}

// MixVoice adds to its buffer, so the buffer starts at zero to hold this voice alone. The voice is
// taken by reference: its position carries over from one call to the next.
std::vector<float> Mix(AudioVoice& voice, int frames, int rate, float gain, float pitch,
                       bool* playing = nullptr) {
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    bool still = MixVoice(voice, out.data(), frames, rate, gain, pitch);
    if (playing != nullptr) {
        *playing = still;
    }
    return out;
}

} // namespace

TEST(AudioVoiceTest, PitchAndRateConversionResampleTheClip) {
    struct Case {
        const char* what;
        int clipRate;
        int outputRate;
        float pitch;
        std::vector<float> expected;
    };
    // Each frame moves the voice by pitch * clipRate / outputRate samples. For "both together"
    // that is 3 * 50 / 100 = 1.5, so it reads 0, 1.5, 3, 4.5. On a ramp, linear interpolation
    // gives back the position itself.
    const Case cases[] = {
        {"as recorded", 100, 100, 1.0f, {0, 1, 2, 3}},
        {"an octave up skips every other sample", 100, 100, 2.0f, {0, 2, 4, 6}},
        {"half speed interpolates", 100, 100, 0.5f, {0, 0.5f, 1, 1.5f}},
        {"a clip at half the output rate", 50, 100, 1.0f, {0, 0.5f, 1, 1.5f}},
        {"both together", 50, 100, 3.0f, {0, 1.5f, 3, 4.5f}},
    };
    for (const Case& c : cases) {
        AudioVoice voice{Ramp(100, c.clipRate), 0.0, 1.0f, false};
        EXPECT_EQ(Mix(voice, 4, c.outputRate, 1.0f, c.pitch), c.expected) << c.what;
    }
}

TEST(AudioVoiceTest, GainAndVolumeScaleAndMixesAdd) {
    AudioVoice voice{Constant(0.5f, 10, 100), 0.0, 0.5f, false};
    // A buffer that is not silent shows that mixing adds instead of overwriting: 0.1 + 0.5 * 0.5 *
    // 0.8 = 0.3.
    std::vector<float> out(3, 0.1f);
    MixVoice(voice, out.data(), 3, 100, 0.8f, 1.0f);
    for (float s : out) {
        EXPECT_FLOAT_EQ(s, 0.1f + 0.5f * 0.5f * 0.8f);
    }
}

TEST(AudioVoiceTest, LoopingWrapsAndOtherVoicesEnd) {
    AudioVoice looping{Ramp(4, 100), 0.0, 1.0f, true};
    bool playing = false;
    EXPECT_EQ(Mix(looping, 10, 100, 1.0f, 1.0f, &playing),
              (std::vector<float>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_TRUE(playing);
    // Ten frames over four samples wrap twice and leave 10 - 8 = 2, so the stored position stays
    // inside the clip.
    EXPECT_DOUBLE_EQ(looping.position, 2.0);

    AudioVoice once{Ramp(4, 100), 0.0, 1.0f, false};
    // Frames past the end are left untouched; the two zeros come from the buffer that Mix cleared.
    EXPECT_EQ(Mix(once, 6, 100, 1.0f, 1.0f, &playing), (std::vector<float>{0, 1, 2, 3, 0, 0}));
    EXPECT_FALSE(playing);

    // The end is reported by the call that uses up the last sample, not by the one after it. After
    // 3 of 4 samples the voice still plays; one more frame ends it.
    AudioVoice exact{Ramp(4, 100), 0.0, 1.0f, false};
    Mix(exact, 3, 100, 1.0f, 1.0f, &playing);
    EXPECT_TRUE(playing) << "the last sample is still to come";
    Mix(exact, 1, 100, 1.0f, 1.0f, &playing);
    EXPECT_FALSE(playing);
}

TEST(AudioVoiceTest, SkippingMovesExactlyAsMixingDoes) {
    // Headless runs skip the sums; the voices must land on the same sample either way.
    for (float pitch : {0.37f, 1.0f, 1.9f}) {
        AudioVoice mixed{Ramp(1000, 44100), 0.0, 1.0f, true};
        AudioVoice skipped = mixed;
        // Uneven blocks catch rounding that only equal blocks would hide. At pitch 1.9 a block of
        // 1600 frames covers about 2793 samples of a 1000-sample clip, so a single call must also
        // wrap more than once.
        for (int block : {800, 801, 799, 1600}) {
            std::vector<float> out(static_cast<size_t>(block));
            bool a = MixVoice(mixed, out.data(), block, 48000, 1.0f, pitch);
            bool b = MixVoice(skipped, nullptr, block, 48000, 1.0f, pitch);
            ASSERT_EQ(a, b);
            // Stops at the first difference, since every later block would start from positions
            // that already disagree.
            ASSERT_DOUBLE_EQ(mixed.position, skipped.position) << pitch;
        }
    }
}

TEST(AudioVoiceTest, EmptyClipsAreNotPlaying) {
    AudioVoice none;
    EXPECT_FALSE(MixVoice(none, nullptr, 10, 100, 1.0f, 1.0f));
    // Looping is on here because a clip of no samples has no length to wrap by: the voice must
    // report its end instead of going round.
    AudioVoice empty{std::make_shared<AudioClip>("empty", std::vector<float>{}), 0.0, 1.0f, true};
    EXPECT_FALSE(MixVoice(empty, nullptr, 10, 100, 1.0f, 1.0f));
}

namespace {

// Sources made here play through the runtime's mixer. The tests call Mix or Advance themselves, so
// they decide exactly how many frames pass.
class AudioMixerTest : public Orvelle::Testing::EngineTest {
protected:
    AudioSource* Source(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        return source;
    }
    AudioMixer& Mixer() { return runtime->Audio(); }
};

} // namespace

TEST_F(AudioMixerTest, MixesEverySourceAndClipsTheSum) {
    Mixer().SetOutputRate(100);
    AudioSource* a = Source("A");
    AudioSource* b = Source("B");
    a->SetClip(Constant(0.7f, 100, 100));
    b->SetClip(Constant(0.6f, 100, 100));
    a->Play();
    b->Play();
    // 0.7 + 0.6 = 1.3 is cut to 1.
    std::vector<float> out(4);
    Mixer().Mix(out.data(), 4);
    EXPECT_EQ(out, std::vector<float>(4, 1.0f));

    // Both sources are still playing, so the new volumes must reach voices already under way. The
    // same buffer is used again while it still holds 1.0: the expected 0.5 shows that the mixer
    // replaces its contents, where MixVoice adds.
    b->SetVolume(0.5f);
    Mixer().SetMasterVolume(0.5f);
    Mixer().Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], (0.7f + 0.3f) * 0.5f);

    a->SetClip(Constant(-0.9f, 100, 100));
    a->Play();
    b->SetVolume(1.0f);
    b->SetClip(Constant(-0.9f, 100, 100));
    b->Play();
    Mixer().SetMasterVolume(1.0f);
    // -0.9 - 0.9 = -1.8, cut to -1.
    Mixer().Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], -1.0f) << "clipped below too";
}

TEST_F(AudioMixerTest, MutedSourcesAreSilentButKeepTime) {
    Mixer().SetOutputRate(100);
    AudioSource* muted = Source("Muted");
    muted->SetClip(Constant(0.5f, 10, 100));
    muted->SetMute(true);
    muted->Play();
    std::vector<float> out(6);
    // Six of the ten samples pass in silence. After unmuting, four are left to hear, and the last
    // two frames of the next six are empty.
    Mixer().Mix(out.data(), 6);
    EXPECT_EQ(out, std::vector<float>(6, 0.0f));
    EXPECT_TRUE(muted->IsPlaying());
    muted->SetMute(false);
    Mixer().Mix(out.data(), 6);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0, 0})) << "heard again where it had got to";
    EXPECT_FALSE(muted->IsPlaying());
}

TEST_F(AudioMixerTest, OneShotsMixWithTheClipAndEndOnTheirOwn) {
    Mixer().SetOutputRate(100);
    AudioSource* source = Source("Source");
    auto music = Constant(0.25f, 100, 100);
    source->SetClip(music);
    source->Play();
    // The one-shot's own volume scales it to 0.5 * 0.5 = 0.25 for two frames, and the next adds
    // 0.125 for three. The frames come to 0.625, 0.625, 0.375 and 0.25, all exact in binary, so
    // the buffers can be compared with ==.
    source->PlayOneShot(Constant(0.5f, 2, 100), 0.5f);
    source->PlayOneShot(Constant(0.125f, 3, 100));
    EXPECT_EQ(source->Clip(), music) << "one-shots leave the assigned clip";
    std::vector<float> out(4);
    Mixer().Mix(out.data(), 4);
    EXPECT_EQ(out,
              (std::vector<float>{0.25f + 0.25f + 0.125f, 0.25f + 0.25f + 0.125f, 0.25f + 0.125f, 0.25f}));
    // Both one-shots have run out by now, so this ends the assigned clip, which still had 96
    // samples to go.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(Constant(0.5f, 2, 100));
    EXPECT_TRUE(source->IsPlaying()) << "a one-shot alone counts as playing";
    Mixer().Mix(out.data(), 2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, AdvanceCarriesFractionsOfASample) {
    Mixer().SetOutputRate(48000);
    Mixer().SetOutputEnabled(true);
    // A step should give 800 frames, but 1/60 has no exact binary form. If each step dropped its
    // fraction, the total could fall short of one second's 48000 samples.
    for (int i = 0; i < 60; ++i) {
        Mixer().Advance(1.0 / 60.0);
    }
    EXPECT_EQ(Mixer().TakeOutput().size(), 48000u);
    Mixer().SetOutputRate(44100);
    for (int i = 0; i < 7; ++i) {
        Mixer().Advance(1.0 / 7.0);
    }
    EXPECT_EQ(Mixer().TakeOutput().size(), 44100u);
    // Taking the output also empties it, which is why the 44100 above holds nothing of the first
    // run.
    EXPECT_TRUE(Mixer().TakeOutput().empty());
}
