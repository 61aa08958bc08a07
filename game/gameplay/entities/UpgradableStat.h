#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Json.h"
#include "game/gameplay/entities/Stat.h"
#include "game/shell/configs/StatLevel.h"
#include "game/shell/configs/StatLevelsData.h"

#include <algorithm>
#include <concepts>
#include <optional>

namespace Core::Entities {

/// A stat bought in levels from a level table. The stat's kind (DamageStat, HealthPointsStat, ...)
/// is its identity: lookups by kind and the upgrade analytics names depend on it.
///
/// In a save it keeps "_levelsData", "_currentLevelIndex", "_startRawValue" and "_rawValue".
class UpgradableStat : public Stat {
public:
    /// Level indices read from a save are kept within -1 to this bound, so a corrupt index cannot
    /// stall the level sums.
    static constexpr int MaxLevelIndex = 100000;

    /// The stat at `value` with no level bought; without a table every level is (0, 0).
    explicit UpgradableStat(float value, std::optional<Configs::Meta::StatLevelsData> levelsData = {});

    /// Raised after a level was bought, with the stat.
    [[nodiscard]] Engine::Event<UpgradableStat&>& LevelUpgraded() { return _levelUpgraded; }

    [[nodiscard]] const Configs::Meta::StatLevelsData& LevelsData() const { return _levelsData; }
    /// The last level bought; -1 when none is.
    [[nodiscard]] int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// The value the stat was created with.
    [[nodiscard]] float StartRawValue() const { return _startRawValue; }

    /// The increment and the price of level `level` (index 0 is the first level bought): the
    /// table's start values, raised once at every step-th level up to `level`.
    [[nodiscard]] Configs::Meta::StatLevel GetLevel(int level) const;
    /// The level after the last one bought.
    [[nodiscard]] Configs::Meta::StatLevel NextLevel() const { return GetLevel(_currentLevelIndex + 1); }

    /// Adds the next level's increment to the value (ValueChanged sees the old index), moves the
    /// index on and raises LevelUpgraded. It charges nothing.
    void UpgradeLevel();
    /// `startValue` plus the increments of levels 0 to the current index, added in that order.
    [[nodiscard]] float CalculateRawValueFromStartValue(float startValue) const;
    /// Takes a new table and clears the bought levels; the value stays.
    void SetLevelsData(const Configs::Meta::StatLevelsData& levelsData);
    /// Clears the bought levels; nothing else.
    void Reset() { _currentLevelIndex = -1; }

private:
    template <class T>
    friend struct Engine::Json::Adapter;

    Engine::Event<UpgradableStat&> _levelUpgraded;
    Configs::Meta::StatLevelsData _levelsData;
    int _currentLevelIndex = -1;
    float _startRawValue = 0.0f;
};

} // namespace Core::Entities

namespace Engine::Json {

/// Every stat kind in a save: exactly its four stored members. Reading restores them without any
/// change event; the largest value starts again at the value read.
template <class T>
requires std::derived_from<T, Core::Entities::UpgradableStat>
struct Adapter<T> {
    struct Stored {
        Core::Configs::Meta::StatLevelsData _levelsData;
        int _currentLevelIndex = -1;
        float _startRawValue = 0.0f;
        float _rawValue = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("_levelsData", _levelsData);
            v("_currentLevelIndex", _currentLevelIndex);
            v("_startRawValue", _startRawValue);
            v("_rawValue", _rawValue);
        }
    };

    static void Read(const Value& json, T& out, Reader& reader) {
        Core::Entities::UpgradableStat& stat = out;
        Stored stored{stat._levelsData, stat._currentLevelIndex, stat._startRawValue, stat._rawValue};
        reader.Read(json, stored);
        stat._levelsData = stored._levelsData;
        stat._currentLevelIndex =
            std::clamp(stored._currentLevelIndex, -1, Core::Entities::UpgradableStat::MaxLevelIndex);
        stat._startRawValue = stored._startRawValue;
        stat._rawValue = stored._rawValue >= 0.0f ? stored._rawValue : 0.0f;
        stat._maxValue = stat._rawValue;
    }

    static Value Write(const T& value, Writer& writer) {
        const Core::Entities::UpgradableStat& stat = value;
        Stored stored{stat._levelsData, stat._currentLevelIndex, stat._startRawValue, stat._rawValue};
        return writer.Write(stored);
    }
};

} // namespace Engine::Json
