/*
 * Plays sound through the fully started game with its real sound data, and reads the audio mixer's
 * log to see which clips started on which source. It covers the first level's music, the authored
 * clips and the muting of effect sources created on demand.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundLibrary.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/sound/SoundManager.h"
#include "game/support/ShellTest.h"

#include <string>
#include <vector>

using Engine::AudioLogEntry;
using Engine::AudioLogKind;
using Orvelle::Testing::ShellTest;

namespace {

class SoundInTheGameTest : public ShellTest {
protected:
    // The mixer keeps one log for all sources, so entries are filtered by source id and by kind.
    // Clip names come back in the order they were played, with repeats kept.
    static std::vector<std::string> OneShotsOn(const Engine::AudioSource* source) {
        std::vector<std::string> clips;
        for (const AudioLogEntry& entry : Engine::AudioMixer::Current().Log()) {
            if (entry.sourceId == source->InstanceId() && entry.kind == AudioLogKind::PlayOneShot) {
                clips.push_back(entry.clip);
            }
        }
        return clips;
    }
};

TEST_F(SoundInTheGameTest, TheFirstLevelStartsTheVikingMusicAndNothingGoesWrong) {
    Start();
    ASSERT_TRUE(RunStartUp());
    Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance();
    ASSERT_NE(sound, nullptr);
    // Comparing the whole list also rules out a second start of the music during start-up.
    EXPECT_EQ(OneShotsOn(sound->BackgroundSource()), std::vector<std::string>{"MusicViking"});
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);

    // Every authored sound can be made.
    const auto& library = Resolve<Engine::SoundLibrary>();
    for (const std::string& name : library.Names()) {
        ASSERT_NE(library.Clip(name), nullptr) << name;
        EXPECT_GT(library.Clip(name)->Length(), 0.0f) << name;
    }
}

TEST_F(SoundInTheGameTest, AnEffectSourceAddedWhileSoundIsOffIsMuted) {
    Start();
    ASSERT_TRUE(RunStartUp());
    Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance();
    ASSERT_NE(sound, nullptr);
    Orvelle::Core::Ui::CoreUiEvents::ChangeSettingsState(Orvelle::Core::Ui::SettingsType::Sound, false);
    const size_t before = sound->EffectSources().size();
    // Runs once more than there are sources, with no frame in between, so no tap has ended: with 2
    // sources, the third tap has to add one.
    for (size_t i = 0; i <= before; ++i) {
        sound->SoundTapButton();
    }
    ASSERT_EQ(sound->EffectSources().size(), before + 1);
    // This source did not exist when the setting changed, so it has to take the mute state at
    // creation. It still logs its clip, since muting silences a source without preventing the
    // play.
    EXPECT_TRUE(sound->EffectSources().back()->Mute());
    EXPECT_EQ(OneShotsOn(sound->EffectSources().back().Get()), std::vector<std::string>{"Tap"});
}

} // namespace
