#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/audio/SoundAsset.h"

namespace Sound {

/// One sound the game plays: a clip (a sound asset of assets/config/sounds) and the volume of
/// its one-shot play.
class SoundConfig {
public:
    virtual ~SoundConfig() = default;

    /// The clip's sound asset; empty when none is set.
    [[nodiscard]] const Engine::AssetRef<Engine::SoundAsset>& AudioClip() const { return _audioClip; }
    [[nodiscard]] float Volume() const { return _volume; }

    template <class V>
    void Fields(V& v) {
        v("_audioClip", _audioClip);
        v("_volume", _volume);
    }

private:
    Engine::AssetRef<Engine::SoundAsset> _audioClip;
    float _volume = 1.0f;
};

} // namespace Sound
