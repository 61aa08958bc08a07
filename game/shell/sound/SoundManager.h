#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/SettingsType.h"
#include "game/shell/tools/Singleton.h"

#include <vector>

namespace Engine {
class DiContainer;
}
namespace Core::Settings {
class SettingsService;
}

namespace Sound {

/// The game's one sound player, reached through Tools::Singleton<SoundManager>::Instance(). It owns
/// the music source, the two sources of its repeating sounds and a pool of effect sources, and mutes
/// them by the player's sound and music settings (muting stops nothing: they play on silently).
class SoundManager : public Tools::Singleton<SoundManager> {
public:
    /// Applies the saved settings: the music source muted when music is off; the two repeating
    /// sources and every effect source muted when sound is off.
    void Init();

    /// Sets the settings service (the container normally does).
    void SetSettingsService(Core::Settings::SettingsService* settingsService) {
        _settingsService = settingsService;
    }

    [[nodiscard]] Engine::AudioSource* BackgroundSource() const { return _audioSourceBackground.Get(); }
    [[nodiscard]] Engine::AudioSource* IncrementPitchSource() const { return _pitchIncrementSource.Get(); }
    [[nodiscard]] Engine::AudioSource* RandomPitchSource() const { return _pitchRandomSource.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::AudioSource>>& EffectSources() const {
        return _audioSources;
    }

protected:
    /// Makes its sources on its own object: music, the two repeating sounds and the first effect source.
    void OnAwake() override;
    void Construct(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Mutes or unmutes the effects or the music (vibration: nothing to do). An unknown setting is
    /// logged as an error and switches nothing, as the settings service does.
    void OnSettingsChanged(Orvelle::Core::Ui::SettingsType setting, bool state);
    void MuteEffects(bool mute);

    Engine::Ref<Engine::AudioSource> _audioSourceBackground;
    Engine::Ref<Engine::AudioSource> _pitchIncrementSource;
    Engine::Ref<Engine::AudioSource> _pitchRandomSource;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    Core::Settings::SettingsService* _settingsService = nullptr;
    Engine::Subscription _settingsChanged;
};

} // namespace Sound
