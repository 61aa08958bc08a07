/*
 * Finds a sound in the collection, by environment for music and by a random index for lists.
 */
#include "game/shell/sound/SoundConfigCollection.h"

#include "engine/core/Random.h"

namespace Sound {

const SoundConfig*
SoundConfigCollection::GetBackgroundMusic(Core::Environment::TypeEnvironment typeEnvironment) const {
    for (const BackgroundSound& music : _soundBackgroundsMusic) {
        if (music.TypeEnvironment == typeEnvironment) {
            // The first match ends the search even when it has no sound set; later entries for the
            // same environment are not tried.
            return music.SoundConfig ? &music.SoundConfig.Get() : nullptr;
        }
    }
    return nullptr;
}

const SoundConfig* SoundConfigCollection::Random(const List& list) {
    if (list.empty()) {
        return nullptr;
    }
    // Relies on the integer Range leaving out its upper bound: three entries must give 0, 1 or 2.
    const Entry& entry = list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    return entry ? &entry.Get() : nullptr;
}

} // namespace Sound
