#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/SettingsType.h"
#include "game/gameplay/environment/TypeEnvironment.h"
#include "game/shell/sound/PitchIncrementSound.h"
#include "game/shell/sound/PitchRandomSound.h"
#include "game/shell/sound/SoundConfigCollection.h"
#include "game/shell/tools/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class DiContainer;
class SoundLibrary;
} // namespace Engine
namespace Core::Settings {
class SettingsService;
}

namespace Sound {

struct SoundManagerSettings;

/// The game's one sound player, reached through Tools::Singleton<SoundManager>::Instance().
///
/// Effects play once on a pool of effect sources: the first idle one, in order, or a new one added
/// to the manager's object when all are busy (the pool never shrinks). Footsteps and buy progress
/// repeat on their own sources while their callers keep them on (starting one that runs does
/// nothing, so callers may start them every frame). Music loops on its own source, one piece per
/// environment. The player's sound and music settings mute the sources; muting stops nothing.
///
/// Every clip comes from the sound library by the name of its config's sound asset; a sound that
/// is missing (no collection, no entry, no clip) plays nothing and reports nothing. The hit
/// feedback of every fighter (Entity::TakeDamageSoundRequested) plays through it while it is
/// enabled.
class SoundManager : public Tools::Singleton<SoundManager> {
public:
    /// Applies the saved settings: the music source muted when music is off; the two repeating
    /// sources and every effect source muted when sound is off.
    void Init();

    /// What the scene sets: the sound table, the pitch settings and the first effect sources, the
    /// clips and the settings service (the container normally sets the last two).
    void SetSettings(const SoundManagerSettings& settings);
    void SetSoundCollection(const SoundConfigCollection* collection) { _soundCollection = collection; }
    void SetSoundLibrary(std::shared_ptr<const Engine::SoundLibrary> library) {
        _library = std::move(library);
    }
    void SetSettingsService(Core::Settings::SettingsService* settingsService) {
        _settingsService = settingsService;
    }

    /// Starts the environment's music from its beginning and loops it; an environment without
    /// music leaves what plays playing.
    void PlayBackgroundMusic(Core::Environment::TypeEnvironment typeEnvironment);

    void SoundTapButton();
    void SoundUpgradeButtonTap();
    void SoundShowPopupBonusLevel();
    void SoundShowPopupBossLevel();
    /// Starts the footsteps: one at once, then one every DelayCall seconds, each at a random pitch.
    void SoundMoveCharacter();
    void StopSoundMoveCharacter();
    void SoundMeleeHitCharacter();
    void SoundRangeHitCharacter();
    void SoundHitMonster();
    void SoundTakeDamageCharacter();
    void SoundTakeDamageMonster();
    void SoundCollectionResources();
    void SoundBuyItem();
    /// Starts the buy-progress sound: one at once, then one every DelayCall seconds, each higher.
    void SoundProgressBuyItem();
    /// Stops it and brings its pitch back to the start.
    void StopSoundProgressBuyItem();
    void SoundWin();
    void SoundLose();
    void SoundShowRewardMoney();
    void SoundFlyMoney();
    void SoundPulseTimeOut();
    void SoundDropMoneyWithMonster();

    [[nodiscard]] Engine::AudioSource* BackgroundSource() const { return _audioSourceBackground.Get(); }
    [[nodiscard]] Engine::AudioSource* IncrementPitchSource() const {
        return _pitchIncrementSound.AudioSource();
    }
    [[nodiscard]] Engine::AudioSource* RandomPitchSource() const { return _pitchRandomSound.AudioSource(); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::AudioSource>>& EffectSources() const {
        return _audioSources;
    }
    [[nodiscard]] const PitchIncrementSound& IncrementPitch() const { return _pitchIncrementSound; }
    [[nodiscard]] bool IsMoveCharacterPlaying() const { return _moveCharacterRoutine != nullptr; }
    [[nodiscard]] bool IsProgressBuyItemPlaying() const { return _progressBuyItemRoutine != nullptr; }

protected:
    /// Makes its sources on its own object: music, the two repeating sounds and the effect sources.
    void OnAwake() override;
    void Construct(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using RoutineHandle = std::unique_ptr<Engine::CancellationTokenSource>;

    /// Mutes or unmutes the effects or the music (vibration: nothing to do). An unknown setting is
    /// logged as an error and switches nothing, as the settings service does.
    void OnSettingsChanged(Orvelle::Core::Ui::SettingsType setting, bool state);
    void MuteEffects(bool mute);
    /// The settings service, the sound library and the sound table from the application container,
    /// where the scene set none.
    void ResolveMissing();

    using Entry = const SoundConfig* (SoundConfigCollection::*)() const;

    void OnePlay(const SoundConfig* config);
    /// One-shot of the collection's entry (nothing without a collection).
    void OnePlayFrom(Entry entry);
    [[nodiscard]] Engine::AudioSource* GetAudioSourceToPlay();
    [[nodiscard]] std::shared_ptr<Engine::AudioClip> ClipOf(const SoundConfig* config) const;
    void PlayMultiSound(const MultiSoundConfig* config, RoutineHandle& handle,
                        std::function<void()> iteration);
    static void StopMultiSound(RoutineHandle& handle);
    void CharacterMovePlayWithChangePitch(const SoundConfig* config);
    void ProgressBuyItemPlayWithChangePitch(const SoundConfig* config);
    static Engine::Task<void> WaitForEndOfClip(float time, std::function<void()> callback,
                                               Engine::CancellationToken token);
    static Engine::Task<void> MultiSoundRoutine(float delay, std::function<void()> iteration,
                                                Engine::CancellationToken token);

    const SoundConfigCollection* _soundCollection = nullptr;
    std::shared_ptr<const Engine::SoundLibrary> _library;
    Engine::Ref<Engine::AudioSource> _audioSourceBackground;
    PitchIncrementSound _pitchIncrementSound;
    PitchRandomSound _pitchRandomSound;
    int _firstEffectSources = 1;
    bool _awake = false;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    Core::Settings::SettingsService* _settingsService = nullptr;
    RoutineHandle _moveCharacterRoutine;
    RoutineHandle _progressBuyItemRoutine;
    RoutineHandle _backgroundMusicRoutine;
    Engine::Subscription _settingsChanged;
    Engine::Subscription _takeDamage;
};

} // namespace Sound
