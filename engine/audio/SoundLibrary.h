#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Assets;

/// The game's sounds by name, synthesised from the sound assets once when they load; the sound
/// manager plays clips from it.
class SoundLibrary {
public:
    /// The asset folder: assets/config/sounds/<name>.json, each file one sound description.
    static constexpr const char* AssetKind = "sounds";

    /// Declares the sound descriptions as an asset kind (before the assets load).
    static void RegisterAssetKind(Assets& assets);

    /// Synthesises a clip for every sound asset of the loaded `assets`, named after its file, at
    /// `frequency` samples per second; replaces clips of the same names.
    void Load(const Assets& assets, int frequency = AudioClip::DefaultSampleRate);
    /// Synthesises one clip (replacing one of the same name).
    void Add(const std::string& name, const SoundDescription& sound,
             int frequency = AudioClip::DefaultSampleRate);

    /// The clip called `name`, or null.
    [[nodiscard]] std::shared_ptr<AudioClip> Clip(std::string_view name) const;
    /// The names, in order.
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
};

} // namespace Engine
