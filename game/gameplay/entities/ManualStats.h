#pragma once

#include "engine/storage/Json.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/equipment/ManualStatsData.h"

#include <memory>

namespace Core::Entities {

/// A fighter's damage and health. It is a reference object: one ManualStats may be held at once by
/// a shared-data record and the entity built from it, so every holder sees a change. The compound
/// operators change the left operand in place, the damage stat first, then the health stat.
///
/// In a save it keeps "DamageStat" and "HealthPointsStat".
class ManualStats {
public:
    /// Two stats at 0 without level tables.
    ManualStats();
    /// Takes both stats as they are (the form a save is read through); an absent stat is replaced by
    /// one at 0, so a damaged record cannot leave a fighter without a stat.
    ManualStats(std::shared_ptr<Entities::DamageStat> damageStat,
                std::shared_ptr<Entities::HealthPointsStat> healthPointsStat);
    /// New stats from the pair, without level tables.
    explicit ManualStats(const Equipment::ManualStatsData& statsData);
    /// New stats from the pair, with the given level tables.
    ManualStats(const Equipment::ManualStatsData& statsData,
                const Configs::Meta::StatLevelsData& damageLevels,
                const Configs::Meta::StatLevelsData& hpLevels);
    /// New stats holding the source's two raw values, without level tables (index -1, MaxValue = the
    /// value): a copy that shares nothing with the source.
    explicit ManualStats(const ManualStats& source);
    /// New stats from the two numbers, without level tables. Note the order: health first.
    ManualStats(int healthPoints, int damage);
    ManualStats& operator=(const ManualStats&) = delete;

    [[nodiscard]] const std::shared_ptr<Entities::DamageStat>& DamageStat() const { return _damageStat; }
    void SetDamageStat(std::shared_ptr<Entities::DamageStat> damageStat);
    [[nodiscard]] const std::shared_ptr<Entities::HealthPointsStat>& HealthPointsStat() const {
        return _healthPointsStat;
    }
    void SetHealthPointsStat(std::shared_ptr<Entities::HealthPointsStat> healthPointsStat);

    /// The larger of the two values truncated to whole numbers.
    [[nodiscard]] int LargestStat() const;

    /// Adds the pair's damage and health.
    ManualStats& operator+=(const Equipment::ManualStatsData& stats);
    /// Adds the other's raw values.
    ManualStats& operator+=(const ManualStats& other);
    ManualStats& operator-=(const Equipment::ManualStatsData& stats);
    ManualStats& operator-=(const ManualStats& other);
    /// Multiplies both raw values.
    ManualStats& operator*=(int multiplier);

private:
    std::shared_ptr<Entities::DamageStat> _damageStat;
    std::shared_ptr<Entities::HealthPointsStat> _healthPointsStat;
};

} // namespace Core::Entities

namespace Engine::Json {

template <>
struct Adapter<Core::Entities::ManualStats> {
    static void Read(const Value& json, Core::Entities::ManualStats& out, Reader& reader);
    static Value Write(const Core::Entities::ManualStats& stats, Writer& writer);
};

} // namespace Engine::Json
