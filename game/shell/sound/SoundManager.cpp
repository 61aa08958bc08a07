/*
 * Turns gameplay and interface events into clips played on audio sources attached to the manager's
 * own object. A request picks an entry of the sound collection, ClipOf turns it into a clip
 * through the sound library, and the clip goes to the music source, a pitch source or an idle
 * effect source. Repeating sounds and the music loop run as coroutines, each held by a
 * cancellation handle that also tells whether it is running. OnAwake makes the sources and Init
 * mutes those that exist by then, so Init belongs after OnAwake; later changes arrive through the
 * event subscribed in OnEnable.
 */
#include "game/shell/sound/SoundManager.h"

#include "engine/assets/Assets.h"
#include "engine/async/Async.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/gameplay/entities/Entity.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/sound/SoundManagerSettings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Sound {

namespace {

// Play-on-awake is switched off so that a new source stays silent until a clip is handed to it.
Engine::AudioSource* AddSource(Engine::GameObject& object) {
    auto* source = object.AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

/// Waits are whole milliseconds, truncated, like every other timed wait of the game.
int WholeMilliseconds(float seconds) {
    // The fraction is dropped, not rounded: 0.0625 s gives 62.5 and waits 62 ms.
    return Engine::Mathf::TruncToInt(seconds * 1000.0f);
}

} // namespace

void SoundManager::SetSettings(const SoundManagerSettings& settings) {
    // The collection is borrowed, not owned, so it must outlive its use here. An unset reference
    // leaves null, and sound requests then do nothing.
    _soundCollection = settings.SoundCollection ? &settings.SoundCollection.Get() : nullptr;
    // The assignments below replace the pitch objects whole, including the source each one plays
    // on, so the current sources are saved first and put back afterwards.
    Engine::AudioSource* increment = _pitchIncrementSound.AudioSource();
    Engine::AudioSource* random = _pitchRandomSound.AudioSource();
    _pitchIncrementSound = settings.PitchIncrement;
    _pitchRandomSound = settings.PitchRandom;
    _pitchIncrementSound.SetAudioSource(increment);
    _pitchRandomSound.SetAudioSource(random);
    // At least one effect source is kept, even when the settings ask for zero or a negative
    // number.
    _firstEffectSources = std::max(settings.EffectSources, 1);
    // Before OnAwake only the count is recorded, and OnAwake makes that many. Afterwards the pool
    // is only topped up: with 2 sources and 4 asked for, two are added; with 6 present it stays at
    // 6.
    if (_awake) {
        while (static_cast<int>(_audioSources.size()) < _firstEffectSources) {
            _audioSources.emplace_back(AddSource(*GetGameObject()));
        }
    }
}

void SoundManager::OnAwake() {
    Engine::GameObject& object = *GetGameObject();
    _audioSourceBackground = AddSource(object);
    _pitchIncrementSound.SetAudioSource(AddSource(object));
    _pitchRandomSound.SetAudioSource(AddSource(object));
    for (int i = 0; i < _firstEffectSources; ++i) {
        _audioSources.emplace_back(AddSource(object));
    }
    _awake = true;
}

void SoundManager::Construct(Engine::DiContainer& container) {
    // A service or library that was set earlier wins; the container fills only what is still
    // empty.
    if (_settingsService == nullptr) {
        _settingsService = container.TryResolve<Core::Settings::SettingsService>();
    }
    if (!_library && container.HasBinding<Engine::SoundLibrary>()) {
        _library = container.ResolveShared<Engine::SoundLibrary>();
    }
}

// Same rule as Construct, but against the application container, for a manager that was not
// injected or whose container lacked a binding. The library may still be null afterwards, and
// ClipOf copes with that.
void SoundManager::ResolveMissing() {
    Engine::DiContainer& application = Engine::DiContainer::Application();
    if (_settingsService == nullptr) {
        _settingsService = application.TryResolve<Core::Settings::SettingsService>();
    }
    if (!_library && application.HasBinding<Engine::SoundLibrary>()) {
        _library = application.ResolveShared<Engine::SoundLibrary>();
    }
}

void SoundManager::OnEnable() {
    // Both handlers capture this, so their subscriptions are kept in members and dropped in
    // OnDisable; a disabled manager therefore misses setting changes.
    _settingsChanged = Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Subscribe(
        [this](Orvelle::Core::Ui::SettingsType setting, bool state) { OnSettingsChanged(setting, state); });
    _takeDamage = Core::Entities::Entity::TakeDamageSoundRequested().Subscribe(
        [this](Core::Entities::TakeDamageSound sound) {
            if (sound == Core::Entities::TakeDamageSound::Character) {
                SoundTakeDamageCharacter();
            } else {
                // Any value other than Character ends up here and plays the monster sound.
                SoundTakeDamageMonster();
            }
        });
}

void SoundManager::OnDisable() {
    _settingsChanged.Reset();
    _takeDamage.Reset();
}

void SoundManager::OnDestroy() {
    // The waiting coroutines hold callbacks that capture this, so they are cancelled before the
    // manager goes away.
    StopMultiSound(_moveCharacterRoutine);
    StopMultiSound(_progressBuyItemRoutine);
    StopMultiSound(_backgroundMusicRoutine);
}

void SoundManager::Init() {
    // Must come before the check below, since it may supply the service. Without a settings
    // service there is no saved state to apply, so Init throws instead of guessing one.
    ResolveMissing();
    if (_settingsService == nullptr) {
        throw std::logic_error("SoundManager::Init needs the settings service");
    }
    if (Engine::AudioSource* music = _audioSourceBackground.Get()) {
        music->SetMute(!_settingsService->Music);
    }
    MuteEffects(!_settingsService->Sound);
}

// Covers everything under the sound setting: the effect pool and both pitch sources. Each source
// is checked for null first, so this can be called before they exist. Music has its own setting
// and is left alone.
void SoundManager::MuteEffects(bool mute) {
    for (const auto& source : _audioSources) {
        if (Engine::AudioSource* effect = source.Get()) {
            effect->SetMute(mute);
        }
    }
    if (Engine::AudioSource* increment = _pitchIncrementSound.AudioSource()) {
        increment->SetMute(mute);
    }
    if (Engine::AudioSource* random = _pitchRandomSound.AudioSource()) {
        random->SetMute(mute);
    }
}

void SoundManager::OnSettingsChanged(Orvelle::Core::Ui::SettingsType setting, bool state) {
    using Orvelle::Core::Ui::SettingsType;
    switch (setting) {
    case SettingsType::Sound:
        MuteEffects(!state);
        break;
    case SettingsType::Music:
        if (Engine::AudioSource* music = _audioSourceBackground.Get()) {
            music->SetMute(!state);
        }
        break;
    // Vibration is a known setting with no source to mute; its own case keeps it out of the error
    // below.
    case SettingsType::Vibro:
        break;
    default:
        Engine::Debug::LogError("SoundManager: unknown setting " + std::to_string(static_cast<int>(setting)));
        break;
    }
}

// Gives null when the config, its clip name or the library is missing. Callers test only the
// returned clip, and a non-null clip also proves that config can be dereferenced for its volume.
std::shared_ptr<Engine::AudioClip> SoundManager::ClipOf(const SoundConfig* config) const {
    if (config == nullptr || !config->AudioClip().IsSet()) {
        return nullptr;
    }
    if (!_library) {
        return nullptr;
    }
    return _library->Clip(config->AudioClip().Name());
}

Engine::AudioSource* SoundManager::GetAudioSourceToPlay() {
    for (const auto& reference : _audioSources) {
        // An idle source is reused before the pool grows. With three sources of which the first is
        // busy, the second is returned.
        if (Engine::AudioSource* source = reference.Get(); source != nullptr && !source->IsPlaying()) {
            return source;
        }
    }
    Engine::AudioSource* added = AddSource(*GetGameObject());
    // A source added now missed the earlier MuteEffects calls, so it takes the current sound
    // setting here; otherwise it could be heard while sound is off.
    if (_settingsService != nullptr) {
        added->SetMute(!_settingsService->Sound);
    }
    _audioSources.emplace_back(added);
    return added;
}

void SoundManager::OnePlay(const SoundConfig* config) {
    std::shared_ptr<Engine::AudioClip> clip = ClipOf(config);
    if (!clip) {
        return;
    }
    GetAudioSourceToPlay()->PlayOneShot(std::move(clip), config->Volume());
}

void SoundManager::PlayBackgroundMusic(Core::Environment::TypeEnvironment typeEnvironment) {
    if (_soundCollection == nullptr) {
        return;
    }
    const SoundConfig* music = _soundCollection->GetBackgroundMusic(typeEnvironment);
    std::shared_ptr<Engine::AudioClip> clip = ClipOf(music);
    Engine::AudioSource* source = _audioSourceBackground.Get();
    if (!clip || source == nullptr || source->Clip() == clip) {
        return;
    }
    // The handle is set when a piece was started before, including when the loop calls back into
    // this method. Cancelling the old wait keeps it from bringing the previous environment's music
    // back, and Stop ends what is still sounding.
    if (_backgroundMusicRoutine) {
        StopMultiSound(_backgroundMusicRoutine);
        source->Stop();
    }
    source->PlayOneShot(clip, music->Volume());
    _backgroundMusicRoutine = std::make_unique<Engine::CancellationTokenSource>();
    // A clip of no length would replay every frame: it plays once and is not replayed.
    if (clip->Length() <= 0.0f) {
        return;
    }
    // The loop is made by calling this method again once the clip's length has passed. The clip is
    // looked up anew each time, so a changed collection or library takes effect at the next
    // repeat.
    WaitForEndOfClip(
        clip->Length(), [this, typeEnvironment] { PlayBackgroundMusic(typeEnvironment); },
        _backgroundMusicRoutine->Token())
        .Forget();
}

// The parameters are taken by value because the coroutine outlives the caller's statement; its
// frame needs its own copies of the callback and the token.
Engine::Task<void> SoundManager::WaitForEndOfClip(float time, std::function<void()> callback,
                                                  Engine::CancellationToken token) {
    co_await Engine::Async::Delay(WholeMilliseconds(time), Engine::TimeKind::Game, token);
    callback();
}

Engine::Task<void> SoundManager::MultiSoundRoutine(float delay, std::function<void()> iteration,
                                                   Engine::CancellationToken token) {
    // The delay is fixed when the routine starts. The sound comes before the wait, so a delay of
    // 0.25 s plays at about 0, 250 and 500 ms; the token is checked again before each repeat.
    const int milliseconds = WholeMilliseconds(delay);
    while (!token.IsCancellationRequested()) {
        iteration();
        co_await Engine::Async::Delay(milliseconds, Engine::TimeKind::Game, token);
    }
}

void SoundManager::PlayMultiSound(const MultiSoundConfig* config, RoutineHandle& handle,
                                  std::function<void()> iteration) {
    // A filled handle means the sound is already repeating. Returning here keeps its rhythm when a
    // caller starts it every frame.
    if (handle || config == nullptr) {
        return;
    }
    // The handle is filled first because the routine takes its token from it.
    handle = std::make_unique<Engine::CancellationTokenSource>();
    MultiSoundRoutine(config->DelayCall(), std::move(iteration), handle->Token()).Forget();
}

void SoundManager::StopMultiSound(RoutineHandle& handle) {
    if (handle) {
        // Cancel reaches the running routine through its token; the reset then marks the sound as
        // stopped so that it can start again. An empty handle is fine, so stopping twice does no
        // harm. A clip that is already sounding is not cut off.
        handle->Cancel();
        handle.reset();
    }
}

void SoundManager::CharacterMovePlayWithChangePitch(const SoundConfig* config) {
    if (std::shared_ptr<Engine::AudioClip> clip = ClipOf(config)) {
        _pitchRandomSound.PlayRandomPitch(clip, config->Volume());
    }
}

void SoundManager::ProgressBuyItemPlayWithChangePitch(const SoundConfig* config) {
    if (std::shared_ptr<Engine::AudioClip> clip = ClipOf(config)) {
        _pitchIncrementSound.PlayIncrementPitch(clip, config->Volume());
    }
}

void SoundManager::SoundMoveCharacter() {
    if (_soundCollection == nullptr) {
        return;
    }
    // The entry is read again on every step, so replacing the collection changes the next footstep
    // and clearing it silences the steps, while the delay stays as it was at the start.
    PlayMultiSound(_soundCollection->SoundMoveCharacter(), _moveCharacterRoutine, [this] {
        CharacterMovePlayWithChangePitch(_soundCollection != nullptr ? _soundCollection->SoundMoveCharacter()
                                                                     : nullptr);
    });
}

void SoundManager::StopSoundMoveCharacter() {
    StopMultiSound(_moveCharacterRoutine);
}

void SoundManager::SoundProgressBuyItem() {
    if (_soundCollection == nullptr) {
        return;
    }
    PlayMultiSound(_soundCollection->SoundProgressBuyItem(), _progressBuyItemRoutine, [this] {
        ProgressBuyItemPlayWithChangePitch(
            _soundCollection != nullptr ? _soundCollection->SoundProgressBuyItem() : nullptr);
    });
}

void SoundManager::StopSoundProgressBuyItem() {
    // The repeats are stopped before the pitch is reset, so that the next purchase begins at the
    // starting pitch.
    StopMultiSound(_progressBuyItemRoutine);
    _pitchIncrementSound.Reset();
}

// Takes a pointer to one of the collection's accessors and calls it only after the null check,
// which spares the one-line methods below from repeating that check.
void SoundManager::OnePlayFrom(Entry entry) {
    if (_soundCollection != nullptr) {
        OnePlay((_soundCollection->*entry)());
    }
}

void SoundManager::SoundTapButton() {
    OnePlayFrom(&SoundConfigCollection::SoundButtonTap);
}
void SoundManager::SoundUpgradeButtonTap() {
    OnePlayFrom(&SoundConfigCollection::SoundUpgradeButtonTap);
}
void SoundManager::SoundShowPopupBonusLevel() {
    OnePlayFrom(&SoundConfigCollection::SoundShowPopupBonusLevel);
}
void SoundManager::SoundShowPopupBossLevel() {
    OnePlayFrom(&SoundConfigCollection::SoundShowPopupBossLevel);
}
void SoundManager::SoundMeleeHitCharacter() {
    OnePlayFrom(&SoundConfigCollection::SoundCharacterMeleeHit);
}
void SoundManager::SoundRangeHitCharacter() {
    OnePlayFrom(&SoundConfigCollection::SoundCharacterRangeHit);
}
void SoundManager::SoundHitMonster() {
    OnePlayFrom(&SoundConfigCollection::SoundMonsterHit);
}
// Besides direct callers, the damage subscription made in OnEnable ends up here.
void SoundManager::SoundTakeDamageCharacter() {
    OnePlayFrom(&SoundConfigCollection::SoundCharacterTakeDamage);
}
void SoundManager::SoundTakeDamageMonster() {
    OnePlayFrom(&SoundConfigCollection::SoundMonsterTakeDamage);
}
void SoundManager::SoundCollectionResources() {
    OnePlayFrom(&SoundConfigCollection::SoundCollectionResources);
}
void SoundManager::SoundBuyItem() {
    OnePlayFrom(&SoundConfigCollection::SoundBuyItem);
}
void SoundManager::SoundWin() {
    OnePlayFrom(&SoundConfigCollection::SoundWin);
}
void SoundManager::SoundLose() {
    OnePlayFrom(&SoundConfigCollection::SoundLose);
}
void SoundManager::SoundShowRewardMoney() {
    OnePlayFrom(&SoundConfigCollection::SoundShowRewardMoney);
}
void SoundManager::SoundFlyMoney() {
    OnePlayFrom(&SoundConfigCollection::SoundFlyMoney);
}
void SoundManager::SoundPulseTimeOut() {
    OnePlayFrom(&SoundConfigCollection::SoundPulseTimeOut);
}
void SoundManager::SoundDropMoneyWithMonster() {
    OnePlayFrom(&SoundConfigCollection::SoundDropMoneyWithMonster);
}

} // namespace Sound
