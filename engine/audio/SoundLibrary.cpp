#include "engine/audio/SoundLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundAsset.h"

namespace Engine {

void SoundLibrary::RegisterAssetKind(Assets& assets) {
    assets.RegisterKind<SoundDescription>(AssetKind);
}

void SoundLibrary::Load(const Assets& assets, int frequency) {
    for (const std::string& name : assets.Names<SoundDescription>()) {
        Add(name, assets.Get<SoundDescription>(name), frequency);
    }
}

void SoundLibrary::Add(const std::string& name, const SoundDescription& sound, int frequency) {
    _clips.insert_or_assign(name, AudioClip::Synthesize(name, sound, frequency));
}

std::shared_ptr<AudioClip> SoundLibrary::Clip(std::string_view name) const {
    auto it = _clips.find(name);
    return it != _clips.end() ? it->second : nullptr;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
