#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/GameLevelConfigBase.h"

#include <string>
#include <vector>

namespace Core::Configs::Levels {

/// A group of consecutive levels of one look.
struct Biom {
    std::string Id;
    std::vector<Engine::AssetRef<GameLevelConfigBase>> levels;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("levels", levels);
    }
};

/// The authored level list, grouped into biomes.
class LevelsData {
public:
    /// A new list on every read: the biomes' levels in biome order, or `_levels` when there is
    /// no biome.
    [[nodiscard]] std::vector<const GameLevelConfigBase*> Levels() const;
    [[nodiscard]] int BiomesCount() const { return static_cast<int>(_bioms.size()); }
    [[nodiscard]] const std::vector<Biom>& Biomes() const { return _bioms; }

    /// Why the list cannot be played (no level at all), or notes on it (levels outside the biomes
    /// are ignored); empty when all is well. Problems come first and start with "error: ".
    [[nodiscard]] std::vector<std::string> Validate() const;

    template <class V>
    void Fields(V& v) {
        v("_bioms", _bioms);
        v("_levels", _levels);
    }

private:
    std::vector<Biom> _bioms;
    std::vector<Engine::AssetRef<GameLevelConfigBase>> _levels;
};

} // namespace Core::Configs::Levels
