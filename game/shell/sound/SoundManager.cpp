#include "game/shell/sound/SoundManager.h"

#include "framework/ui/CoreUiEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/shell/settings/SettingsService.h"

#include <stdexcept>

namespace Sound {

void SoundManager::OnAwake() {
    Engine::GameObject* object = GetGameObject();
    _audioSourceBackground = object->AddComponent<Engine::AudioSource>();
    _audioSourceBackground->SetPlayOnAwake(false);
    _pitchIncrementSource = object->AddComponent<Engine::AudioSource>();
    _pitchIncrementSource->SetPlayOnAwake(false);
    _pitchRandomSource = object->AddComponent<Engine::AudioSource>();
    _pitchRandomSource->SetPlayOnAwake(false);
    auto* effects = object->AddComponent<Engine::AudioSource>();
    effects->SetPlayOnAwake(false);
    _audioSources.emplace_back(effects);
}

void SoundManager::Construct(Engine::DiContainer& container) {
    _settingsService = container.TryResolve<Core::Settings::SettingsService>();
}

void SoundManager::OnEnable() {
    _settingsChanged = Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Subscribe(
        [this](int setting, bool state) { OnSettingsChanged(setting, state); });
}

void SoundManager::OnDisable() {
    _settingsChanged.Reset();
}

void SoundManager::Init() {
    if (_settingsService == nullptr) {
        _settingsService = Engine::DiContainer::Application().TryResolve<Core::Settings::SettingsService>();
    }
    if (_settingsService == nullptr) {
        throw std::logic_error("SoundManager::Init needs the settings service");
    }
    if (Engine::AudioSource* music = _audioSourceBackground.Get()) {
        music->SetMute(!_settingsService->Music);
    }
    MuteEffects(!_settingsService->Sound);
}

void SoundManager::MuteEffects(bool mute) {
    for (const auto& source : _audioSources) {
        if (Engine::AudioSource* effect = source.Get()) {
            effect->SetMute(mute);
        }
    }
    if (Engine::AudioSource* increment = _pitchIncrementSource.Get()) {
        increment->SetMute(mute);
    }
    if (Engine::AudioSource* random = _pitchRandomSource.Get()) {
        random->SetMute(mute);
    }
}

void SoundManager::OnSettingsChanged(int setting, bool state) {
    switch (setting) {
    case 0:
        MuteEffects(!state);
        break;
    case 1:
        if (Engine::AudioSource* music = _audioSourceBackground.Get()) {
            music->SetMute(!state);
        }
        break;
    case 2:
        break;
    default:
        throw std::out_of_range("setting");
    }
}

} // namespace Sound
