#include "game/shell/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/settings/SettingsService.h"

#include <stdexcept>
#include <string>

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
        [this](Orvelle::Core::Ui::SettingsType setting, bool state) { OnSettingsChanged(setting, state); });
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
    case SettingsType::Vibro:
        break;
    default:
        Engine::Debug::LogError("SoundManager: unknown setting " + std::to_string(static_cast<int>(setting)));
        break;
    }
}

} // namespace Sound
