#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/SoundAsset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Assets;

/// The game's sounds by name, synthesised from the sound assets; the sound manager plays clips
/// from it. A clip is synthesised the first time it is asked for (music takes a while), then kept.
/// Main loop only.
class SoundLibrary {
public:
    /// The asset folder: assets/config/sounds/<name>.json, each file one sound description or
    /// score (SoundAsset).
    static constexpr const char* AssetKind = "sounds";

    /// Declares the sound descriptions as an asset kind (before the assets load).
    static void RegisterAssetKind(Assets& assets);

    /// Takes every sound asset of the loaded `assets`, named after its file, to be synthesised at
    /// `frequency` samples per second; replaces sounds of the same names.
    void Load(const Assets& assets, int frequency = AudioClip::DefaultSampleRate);
    /// Adds one sound (replacing one of the same name).
    void Add(const std::string& name, const SoundDescription& sound,
             int frequency = AudioClip::DefaultSampleRate);
    void Add(const std::string& name, const SoundAsset& sound, int frequency = AudioClip::DefaultSampleRate);

    /// The clip called `name` (the same object on every call), or null.
    [[nodiscard]] std::shared_ptr<AudioClip> Clip(std::string_view name) const;
    /// Synthesises every clip not made yet.
    void SynthesizeAll() const;
    /// The names, in order.
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    struct Entry {
        SoundAsset sound;
        int frequency = AudioClip::DefaultSampleRate;
        mutable std::shared_ptr<AudioClip> clip;
    };
    std::map<std::string, Entry, std::less<>> _clips;
};

} // namespace Engine
