/*
 * Checks how AudioSource behaves in game time. Clips are synthesized to a known length, a source
 * plays them, and each Tick moves the sound on by one sixtieth of a second, so durations can be
 * counted in frames. The tests cover seeking, looping, one-shots, enabling and clamped settings,
 * and end with a destroyed source leaving the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Sources in a headless run: 60 frames a second, no audio device.
class AudioSourceTest : public Orvelle::Testing::EngineTest {
protected:
    // Only the length matters to these tests; the other members of the description keep their
    // defaults.
    static std::shared_ptr<AudioClip> Clip(float seconds) {
        SoundDescription sound;
        sound.length = seconds;
        return AudioClip::Synthesize("clip", sound);
    }
    static AudioSource* Source() { return GameObject::Create("Speaker")->AddComponent<AudioSource>(); }

    /// Frames until the source stops playing (at most `limit`).
    int FramesUntilSilent(AudioSource* source, int limit = 1000) {
        int frames = 0;
        // The limit keeps a source that never ends from hanging the run: the count comes back as
        // `limit` and the caller's comparison fails.
        while (source->IsPlaying() && frames < limit) {
            Tick();
            ++frames;
        }
        return frames;
    }
};

} // namespace

TEST_F(AudioSourceTest, ClipsLastTheirLengthInGameTimeWithoutADevice) {
    struct Case {
        const char* what;
        float length;
        float pitch;
        int frames;
    };
    // Frames are length / pitch * 60, rounded up: 0.25 / 0.5 * 60 = 30, while 0.001 s is 0.06 of a
    // frame and still takes one.
    const Case cases[] = {
        {"half a second", 0.5f, 1.0f, 30},
        {"twice as fast", 0.5f, 2.0f, 15},
        {"half as fast", 0.25f, 0.5f, 30},
        {"shorter than a frame", 0.001f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        AudioSource* source = Source();
        source->SetClip(Clip(c.length));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << c.what;
        EXPECT_EQ(FramesUntilSilent(source), c.frames) << c.what;
        // Once the clip has run out, the time reads 0, not the clip's length.
        EXPECT_EQ(source->Time(), 0.0f) << c.what;
    }
}

TEST_F(AudioSourceTest, LoopingGoesOnAndTimeWraps) {
    AudioSource* source = Source();
    source->SetClip(Clip(0.5f));
    source->SetLoop(true);
    source->Play();
    // 45 frames are 0.75 s: one full pass of 0.5 s and 0.25 s into the second.
    Tick(45);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25f, 1e-3f);
    // Switching the loop off does not cut the sound. The current pass plays out its remaining 0.25
    // s, which is 15 frames.
    source->SetLoop(false);
    EXPECT_EQ(FramesUntilSilent(source), 15);
}

TEST_F(AudioSourceTest, PlayRestartsAndTimeSeeks) {
    AudioSource* source = Source();
    source->SetClip(Clip(1.0f));
    source->Play();
    Tick(30);
    // Playing again half a second in goes back to the start instead of carrying on.
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
    // From 0.75 s only a quarter of a second is left, hence 15 frames.
    source->SetTime(0.75f);
    EXPECT_EQ(FramesUntilSilent(source), 15);
    source->SetTime(0.5f);
    EXPECT_EQ(source->Time(), 0.0f) << "seeking a stopped source does nothing";
}

TEST_F(AudioSourceTest, OnlyActiveEnabledSourcesPlayAndDisablingStops) {
    AudioSource* source = Source();
    source->SetClip(Clip(1.0f));
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    // Deactivating the object must end the one-shot as well as the clip, since either alone would
    // count as playing.
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheAssignedClip) {
    GameObject* object = GameObject::Create("Music");
    // The object is inactive while the clip is assigned. On an active one the component would wake
    // before it had a clip to start.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip(1.0f));
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    auto* quiet = GameObject::Create("Quiet")->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(Clip(1.0f));
    // Switching off and on again enables the source with its clip in place, so only the cleared
    // flag keeps it quiet.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsStayInRange) {
    AudioSource* source = Source();
    source->SetVolume(2.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    // Pitch is held to 0 to 3; a negative one becomes 0 and does not play backwards.
    source->SetPitch(9.0f);
    EXPECT_EQ(source->Pitch(), 3.0f);
    source->SetPitch(-2.0f);
    EXPECT_EQ(source->Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
    AudioSource* source = Source();
    source->SetClip(Clip(1.0f));
    source->Play();
    EXPECT_EQ(runtime->Audio().Sources().size(), 1u);
    // The source is checked for only after a Tick, by which time the destruction has taken effect.
    // The second Tick runs the engine once more with the source gone.
    Object::Destroy(source->GetGameObject());
    Tick();
    EXPECT_TRUE(runtime->Audio().Sources().empty());
    Tick();
}
