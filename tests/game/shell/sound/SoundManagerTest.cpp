/*
 * Tests the sound manager against small JSON assets written to a temporary folder, so clip
 * lengths, delays and pitches are known exactly. SetUp writes the files, loads them and builds the
 * sound library; MakeManager then creates a manager from one of two settings. Tests call the
 * manager or raise events, advance frames with Tick and compare the mixer's log by clip, pitch and
 * frame number. The manager singleton and the mixer log are shared between tests, so both are
 * cleared in SetUp.
 */
#include "game/shell/sound/SoundManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/gameplay/entities/Entity.h"
#include "game/shell/sound/SoundAssets.h"
#include "game/shell/sound/SoundManagerSettings.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Core::Environment::TypeEnvironment;
using Engine::AudioLogEntry;
using Engine::AudioLogKind;

namespace {

/// A sound manager over a small sound table of the test's own: a 0.05 s footstep repeating every
/// 0.3 s, a buy-progress blip every 0.1 s, a half-second tune for Viking and another for Desert.
class SoundManagerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tools::Singleton<Sound::SoundManager>::ResetInstance();
        Write("sounds/Step", R"({"waveform": "Noise", "length": 0.05})");
        Write("sounds/Blip", R"({"length": 0.1})");
        // At tempo 120 a beat lasts 0.5 s, so this one note makes a 0.5 s tune, and the two notes
        // of Other make 1 s. At 60 frames per second that is 30 and 60 frames, the numbers the
        // music test counts on.
        Write("sounds/Tune", R"({"tempo": 120, "tracks": [{"notes": "C4"}]})");
        Write("sounds/Other", R"({"tempo": 120, "tracks": [{"notes": "E4 G4"}]})");
        Write("sound-configs/Step", R"({"type": "MultiSoundConfig", "_audioClip": "Step", "_volume": 0.8})");
        Write("sound-configs/Blip", R"({"type": "SoundConfig", "_audioClip": "Blip", "_volume": 0.5})");
        Write("sound-configs/Progress",
              R"({"type": "MultiSoundConfig", "_audioClip": "Blip", "_delayCall": 0.1})");
        Write("sound-configs/Tune", R"({"type": "SoundConfig", "_audioClip": "Tune"})");
        Write("sound-configs/Other", R"({"type": "SoundConfig", "_audioClip": "Other"})");
        Write("sound-configs/Silent", R"({"type": "SoundConfig"})");
        // The gaps are deliberate: there is no win sound, the monster hit list is empty and
        // environment 2 has a config without a clip. Environment 0 is listed twice, which shows
        // that the first entry is the one used.
        Write("sound-collections/Test", R"({
            "_soundButtonTap": "Blip",
            "_soundBackgroundsMusic": [{"TypeEnvironment": 0, "SoundConfig": "Tune"},
                                       {"TypeEnvironment": 1, "SoundConfig": "Other"},
                                       {"TypeEnvironment": 2, "SoundConfig": "Silent"},
                                       {"TypeEnvironment": 0, "SoundConfig": "Other"}],
            "_soundMoveCharacter": "Step",
            "_soundsCharacterMeleeHits": ["Blip"],
            "_soundsCharacterTakeDamage": ["Blip"],
            "_soundsMonsterTakeDamage": ["Step"],
            "_soundsMonsterHits": [],
            "_soundProgressBuyItem": "Progress"})");
        // Shared by both managers. The random pitch is the default plus an offset, 1 - 0.2 to 1 +
        // 0.2, hence the range 0.8 to 1.2 checked for footsteps.
        const std::string pitches =
            R"("_pitchRandomSound": {"_defaultPitch": 1, "_startPitch": -0.2, "_endPitch": 0.2},
            "_effectSources": 2)";
        Write("sound-managers/Rising", R"({"_soundCollection": "Test", "_pitchIncrementSound":
            {"_startPitch": 1, "_endPitch": 2, "_speed": 6, "_animationCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}},
            )" + pitches + "}");
        // The end pitch is below the start, and the curve begins at 0.2 instead of 0, so a pitch
        // taken from the curve (1.4) can be told from the plain start pitch (1.5).
        Write("sound-managers/Falling", R"({"_soundCollection": "Test", "_pitchIncrementSound":
            {"_startPitch": 1.5, "_endPitch": 1, "_speed": 6, "_animationCurve": {"keys": [[0, 0.2, 1, 1], [1, 1, 1, 1]]}},
            )" + pitches + "}");
        // Loading comes after all the writes, because the assets are read from the files at this
        // point.
        assets = LoadAssets(folder.Path());
        library = std::make_shared<Engine::SoundLibrary>();
        library->Load(*assets);
        Engine::AudioMixer::Current().ClearLog();
    }
    void TearDown() override {
        Tools::Singleton<Sound::SoundManager>::ResetInstance();
        EngineTest::TearDown();
    }

    // Replaces a file of the same name, which the last test uses to swap the sound collection. The
    // stream is a temporary, so the file is complete when this returns.
    void Write(const std::string& name, const std::string& json) const {
        const std::filesystem::path file = folder.Path() / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // The asset kinds are registered before Load so that it knows how to read the folders. An
    // error from Load passes to the caller, which the last test relies on.
    static std::shared_ptr<Engine::Assets> LoadAssets(const std::filesystem::path& root) {
        auto loaded = std::make_shared<Engine::Assets>();
        Engine::SoundLibrary::RegisterAssetKind(*loaded);
        Sound::RegisterSoundAssets(*loaded);
        loaded->Load(root);
        return loaded;
    }
    Sound::SoundManager* MakeManager(const std::string& settings = "Rising") {
        Engine::GameObject* object = Engine::GameObject::Create("SoundManager");
        // The object is inactive while the component is added and given its settings and library,
        // so both are in place when activation starts the manager.
        object->SetActive(false);
        auto* manager = object->AddComponent<Sound::SoundManager>();
        manager->SetSettings(assets->Get<Sound::SoundManagerSettings>(settings));
        manager->SetSoundLibrary(library);
        object->SetActive(true);
        return manager;
    }
    /// The starts and stops on `source` so far.
    static std::vector<AudioLogEntry> On(const Engine::AudioSource* source) {
        std::vector<AudioLogEntry> entries;
        for (const AudioLogEntry& entry : Engine::AudioMixer::Current().Log()) {
            if (entry.sourceId == source->InstanceId()) {
                entries.push_back(entry);
            }
        }
        return entries;
    }
    // Stops count as entries too, so the frames line up index by index with the result of Starts.
    static std::vector<int> Frames(const std::vector<AudioLogEntry>& entries) {
        std::vector<int> frames;
        for (const AudioLogEntry& entry : entries) {
            frames.push_back(entry.frame);
        }
        return frames;
    }
    static std::vector<std::string> Starts(const std::vector<AudioLogEntry>& entries) {
        std::vector<std::string> starts;
        for (const AudioLogEntry& entry : entries) {
            starts.push_back(entry.kind == AudioLogKind::Stop ? "stop" : entry.clip);
        }
        return starts;
    }

    Orvelle::Testing::TempFolder folder;
    std::shared_ptr<Engine::Assets> assets;
    std::shared_ptr<Engine::SoundLibrary> library;
};

TEST_F(SoundManagerTest, FootstepsPlayAtOnceThenEveryDelayWhileCalledEveryFrame) {
    Sound::SoundManager* manager = MakeManager();
    const int first = Engine::Time::FrameCount();
    // Asking again in each frame must not restart the sound: the 40 calls give plays at frames 0,
    // 18 and 36, and the next would be due at 54.
    for (int i = 0; i < 40; ++i) {
        manager->SoundMoveCharacter();
        Tick();
    }
    // 0.3 s is 18 frames.
    EXPECT_EQ(Frames(On(manager->RandomPitchSource())), (std::vector<int>{first, first + 18, first + 36}));
    for (const AudioLogEntry& step : On(manager->RandomPitchSource())) {
        EXPECT_EQ(step.clip, "Step");
        EXPECT_FLOAT_EQ(step.volume, 0.8f);
        EXPECT_GE(step.pitch, 0.8f);
        EXPECT_LE(step.pitch, 1.2f);
    }

    manager->StopSoundMoveCharacter();
    // 30 frames are longer than the 18-frame delay, so a repeat that survived the stop would show
    // up as a fourth entry.
    Tick(30);
    EXPECT_EQ(On(manager->RandomPitchSource()).size(), 3u) << "stopped, it plays no more";
    const int again = Engine::Time::FrameCount();
    manager->SoundMoveCharacter();
    EXPECT_EQ(Frames(On(manager->RandomPitchSource())).back(), again) << "a new start plays at once";
    manager->StopSoundMoveCharacter();
    manager->StopSoundMoveCharacter(); // nothing running: nothing to do
}

TEST_F(SoundManagerTest, BuyProgressRisesInPitchUntilStoppedThenStartsLowAgain) {
    Sound::SoundManager* manager = MakeManager();
    Tick(); // a frame has passed, so the frame time is 1/60 s
    manager->SoundProgressBuyItem();
    Tick(90);
    const std::vector<AudioLogEntry> plays = On(manager->IncrementPitchSource());
    // The exact number of plays is left open; the lower bound proves repetition and makes the
    // indexing below valid.
    ASSERT_GE(plays.size(), 8u);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f) << "the first play is at the start pitch";
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].pitch, plays[i - 1].pitch);
    }
    // Each play adds (2 - 1) x 6 x 1/60: the tenth play reaches the end pitch and stays there.
    EXPECT_NEAR(plays[1].pitch, 1.1f, 1e-4f);
    EXPECT_FLOAT_EQ(plays.back().pitch, 2.0f);

    // Stopping resets the source's pitch and the progress at once, not at the next start, so the
    // next purchase begins at 1.0 again instead of at 2.0.
    manager->StopSoundProgressBuyItem();
    EXPECT_FLOAT_EQ(manager->IncrementPitchSource()->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(manager->IncrementPitch().CurrentTime(), 0.0f);
    manager->SoundProgressBuyItem();
    EXPECT_FLOAT_EQ(On(manager->IncrementPitchSource()).back().pitch, 1.0f);
}

TEST_F(SoundManagerTest, BuyProgressWithTheEndBelowTheStartStaysAtItsFirstPitch) {
    Sound::SoundManager* manager = MakeManager("Falling");
    manager->SoundProgressBuyItem();
    // A step would be (1 - 1.5) x 6 x 1/60 = -0.05, but progress does not go below 0. The pitch
    // therefore never moves towards the end pitch, however long the sound repeats.
    Tick(30);
    // Progress stays 0: the pitch is 1.5 + (1 - 1.5) x curve(0) = 1.4 from the first play's end on.
    EXPECT_FLOAT_EQ(manager->IncrementPitch().CurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(manager->IncrementPitchSource()->Pitch(), 1.4f);
}

TEST_F(SoundManagerTest, EffectsTakeTheFirstIdleSourceAndAddOneWhenAllAreBusy) {
    Sound::SoundManager* manager = MakeManager();
    ASSERT_EQ(manager->EffectSources().size(), 2u);
    manager->SoundTapButton();
    manager->SoundTapButton();
    // No frame passes between the taps, so the first two keep both sources busy and the third has
    // to create another.
    manager->SoundTapButton();
    ASSERT_EQ(manager->EffectSources().size(), 3u);
    for (const auto& source : manager->EffectSources()) {
        EXPECT_EQ(Starts(On(source.Get())), std::vector<std::string>{"Blip"});
    }
    Tick(12); // 0.1 s: every blip has ended
    manager->SoundTapButton();
    // The added source stays in the pool, and later effects reuse idle sources before the pool
    // grows again.
    EXPECT_EQ(manager->EffectSources().size(), 3u);
    EXPECT_EQ(On(manager->EffectSources()[0].Get()).size(), 2u) << "the first idle source, in order";
}

TEST_F(SoundManagerTest, WhatIsMissingPlaysNothing) {
    Sound::SoundManager* manager = MakeManager();
    manager->SoundHitMonster();                           // an empty list
    manager->SoundWin();                                  // not in the table
    manager->SoundMeleeHitCharacter();                    // a list of one always plays it
    manager->PlayBackgroundMusic(TypeEnvironment::SciFi); // music without a clip
    manager->PlayBackgroundMusic(TypeEnvironment::None);  // no music at all
    // Only the melee hit may take a source. An earlier call that wrongly played something would
    // have occupied this one and changed the list.
    EXPECT_EQ(Starts(On(manager->EffectSources()[0].Get())), std::vector<std::string>{"Blip"});
    EXPECT_TRUE(On(manager->BackgroundSource()).empty());

    // Without a collection the calls have to return quietly, and no footstep repeat may be left
    // running with nothing to play.
    manager->SetSoundCollection(nullptr);
    manager->SoundTapButton();
    manager->SoundMoveCharacter();
    manager->PlayBackgroundMusic(TypeEnvironment::Viking);
    EXPECT_FALSE(manager->IsMoveCharacterPlaying());
    // Counts the log of all sources together: the single entry is the melee hit from before the
    // collection was removed.
    EXPECT_EQ(Engine::AudioMixer::Current().Log().size(), 1u);
}

TEST_F(SoundManagerTest, MusicLoopsRestartsOnRequestAndKeepsPlayingForAnEnvironmentWithout) {
    Sound::SoundManager* manager = MakeManager();
    const int start = Engine::Time::FrameCount();
    manager->PlayBackgroundMusic(TypeEnvironment::Viking); // the first entry for Viking: Tune, 0.5 s
    // One frame more than the tune's 30, so the replay at start + 30 is in the log and a second
    // one is not yet due.
    Tick(31);
    // Once it has ended, 30 frames on, the tune starts again.
    EXPECT_EQ(Starts(On(manager->BackgroundSource())), (std::vector<std::string>{"Tune", "Tune"}));
    EXPECT_EQ(Frames(On(manager->BackgroundSource())), (std::vector<int>{start, start + 30}));

    Tick(10);
    const int restart = Engine::Time::FrameCount();
    // The tune is 11 frames into its second run, so the restart logs a stop first and the loop is
    // counted from the new start.
    manager->PlayBackgroundMusic(TypeEnvironment::Viking);
    EXPECT_EQ(Starts(On(manager->BackgroundSource())),
              (std::vector<std::string>{"Tune", "Tune", "stop", "Tune"}))
        << "the same music is stopped and starts again";
    EXPECT_EQ(Frames(On(manager->BackgroundSource())).back(), restart);
    manager->PlayBackgroundMusic(TypeEnvironment::SciFi); // no clip: the tune plays on and loops
    Tick(31);
    EXPECT_EQ(Frames(On(manager->BackgroundSource())).back(), restart + 30);
    EXPECT_EQ(On(manager->BackgroundSource()).back().clip, "Tune");

    manager->PlayBackgroundMusic(TypeEnvironment::Desert);
    EXPECT_EQ(Starts(On(manager->BackgroundSource())).back(), "Other");
    Tick(61); // "Other" lasts 1 s: one replay, of Other
    EXPECT_EQ(Starts(On(manager->BackgroundSource())).back(), "Other");
    // Other starts at restart + 31, after the 31 ticks above, and lasts 60 frames, so its replay
    // falls on restart + 31 + 60. A leftover Tune loop would have shown up before that.
    EXPECT_EQ(Frames(On(manager->BackgroundSource())).back(), restart + 31 + 60);
}

TEST_F(SoundManagerTest, MusicTheSceneAssignedToTheSourceIsLeftAlone) {
    Sound::SoundManager* manager = MakeManager();
    // The clip is the very one Viking would play, so what matters is that the manager did not put
    // it there itself. A source that already has its own clip is neither started nor replaced.
    manager->BackgroundSource()->SetClip(library->Clip("Tune"));
    manager->PlayBackgroundMusic(TypeEnvironment::Viking);
    EXPECT_TRUE(On(manager->BackgroundSource()).empty());
}

TEST_F(SoundManagerTest, HitFeedbackOfFightersPlaysTheCharacterOrMonsterSound) {
    Sound::SoundManager* manager = MakeManager();
    Core::Entities::Entity::TakeDamageSoundRequested().Raise(Core::Entities::TakeDamageSound::Character);
    Core::Entities::Entity::TakeDamageSoundRequested().Raise(Core::Entities::TakeDamageSound::Monster);
    EXPECT_EQ(Starts(On(manager->EffectSources()[0].Get())), std::vector<std::string>{"Blip"});
    // The first source is still busy with the character sound, so the monster sound goes to the
    // second; the sources thus show which sound each request chose.
    EXPECT_EQ(Starts(On(manager->EffectSources()[1].Get())), std::vector<std::string>{"Step"});

    manager->GetGameObject()->SetActive(false);
    Core::Entities::Entity::TakeDamageSoundRequested().Raise(Core::Entities::TakeDamageSound::Character);
    manager->GetGameObject()->SetActive(true);
    // No frame has passed, so both sources are still busy and a request that was heard would have
    // added a third. Enabling the manager again does not make up for the missed request.
    EXPECT_EQ(manager->EffectSources().size(), 2u) << "a disabled manager does not listen";
}

TEST_F(SoundManagerTest, VibrationChangesNothingAndAnUnknownSettingIsAnError) {
    using Orvelle::Core::Ui::SettingsType;
    Sound::SoundManager* manager = MakeManager();
    // Raises the event directly, so the manager's own handler is tested without a settings
    // service.
    Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Raise(SettingsType::Vibro, false);
    EXPECT_FALSE(manager->BackgroundSource()->Mute());
    EXPECT_FALSE(manager->RandomPitchSource()->Mute());
    Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Raise(static_cast<SettingsType>(3), true);
    EXPECT_TRUE(log.Contains("SoundManager: unknown setting 3", Engine::LogType::Error));
    // Muting stops nothing.
    manager->SoundMoveCharacter();
    Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Raise(SettingsType::Sound, false);
    EXPECT_TRUE(manager->RandomPitchSource()->Mute());
    // The footstep repeat keeps running while its source is muted, so muting is no substitute for
    // StopSoundMoveCharacter.
    EXPECT_TRUE(manager->IsMoveCharacterPlaying());
}

TEST_F(SoundManagerTest, ARepeatingSoundThatIsNotAMultiSoundIsRefusedWhenAssetsLoad) {
    for (const char* field : {"_soundMoveCharacter", "_soundProgressBuyItem"}) {
        SCOPED_TRACE(field);
        // Replaces the collection with a single field, such as {"_soundMoveCharacter": "Blip"}.
        // Blip is a plain SoundConfig, while these fields need a MultiSoundConfig, the type that
        // carries the repeat delay.
        Write("sound-collections/Test", std::string(R"({")") + field + R"(": "Blip"})");
        try {
            (void)LoadAssets(folder.Path());
            // Reached only if loading did not throw. Just AssetError is caught below, and its text
            // has to name the field so that a wrong entry can be found in the data.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

} // namespace
