/*
 * Keeps sound descriptions by name and turns them into clips on demand. Load and Add only store a
 * copy of the description with its sample rate; Clip synthesises on the first request and caches
 * the result in the entry.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundAsset.h"

namespace Engine {

void SoundLibrary::RegisterAssetKind(Assets& assets) {
    assets.RegisterKind<SoundAsset>(AssetKind);
}

void SoundLibrary::Load(const Assets& assets, int frequency) {
    for (const std::string& name : assets.Names<SoundAsset>()) {
        Add(name, assets.Get<SoundAsset>(name), frequency);
    }
}

void SoundLibrary::Add(const std::string& name, const SoundDescription& sound, int frequency) {
    SoundAsset asset;
    asset.sound = sound;
    Add(name, asset, frequency);
}

void SoundLibrary::Add(const std::string& name, const SoundAsset& sound, int frequency) {
    // Replaces the whole entry, cached clip included, so the next request synthesises the new
    // sound. Clips already handed out live on through their shared pointers.
    _clips.insert_or_assign(name, Entry{sound, frequency, nullptr});
}

std::shared_ptr<AudioClip> SoundLibrary::Clip(std::string_view name) const {
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        return nullptr;
    }
    const Entry& entry = it->second;
    // The cache is filled from a const method through the mutable `clip`, with no lock, hence the
    // main loop rule.
    if (!entry.clip) {
        entry.clip = entry.sound.score ? AudioClip::FromScore(it->first, *entry.sound.score, entry.frequency)
                                       : AudioClip::Synthesize(it->first, entry.sound.sound, entry.frequency);
    }
    return entry.clip;
}

void SoundLibrary::SynthesizeAll() const {
    for (const auto& [name, entry] : _clips) {
        (void)Clip(name);
    }
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _clips) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
