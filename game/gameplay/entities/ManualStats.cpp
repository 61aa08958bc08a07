/*
 * Holds a damage and a health stat behind shared pointers, changes them with the compound
 * operators and moves them to and from JSON. No constructor or setter leaves either pointer null,
 * and the arithmetic, LargestStat and Write rely on this by dereferencing without a check. The
 * operators change the stat objects themselves, so everyone sharing one sees the new value; the
 * setters swap the pointer, so a holder of the old stat keeps the old one.
 */
#include "game/gameplay/entities/ManualStats.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace Core::Entities {

namespace {

// Keeps a given stat and replaces null with a new one at 0; whatever takes stat pointers from
// outside goes through it to keep the members non-null.
template <class TStat>
std::shared_ptr<TStat> OrZero(std::shared_ptr<TStat> stat) {
    return stat ? std::move(stat) : std::make_shared<TStat>(0.0f);
}

} // namespace

ManualStats::ManualStats()
    : _damageStat(std::make_shared<Entities::DamageStat>(0.0f)),
      _healthPointsStat(std::make_shared<Entities::HealthPointsStat>(0.0f)) {}

ManualStats::ManualStats(std::shared_ptr<Entities::DamageStat> damageStat,
                         std::shared_ptr<Entities::HealthPointsStat> healthPointsStat)
    : _damageStat(OrZero(std::move(damageStat))), _healthPointsStat(OrZero(std::move(healthPointsStat))) {}

ManualStats::ManualStats(const Equipment::ManualStatsData& statsData)
    : _damageStat(std::make_shared<Entities::DamageStat>(static_cast<float>(statsData.Damage()))),
      _healthPointsStat(
          std::make_shared<Entities::HealthPointsStat>(static_cast<float>(statsData.HealthPoints()))) {}

ManualStats::ManualStats(const Equipment::ManualStatsData& statsData,
                         const Configs::Meta::StatLevelsData& damageLevels,
                         const Configs::Meta::StatLevelsData& hpLevels)
    : _damageStat(
          std::make_shared<Entities::DamageStat>(static_cast<float>(statsData.Damage()), damageLevels)),
      _healthPointsStat(std::make_shared<Entities::HealthPointsStat>(
          static_cast<float>(statsData.HealthPoints()), hpLevels)) {}

// The stats are rebuilt from raw values, because copying the pointers would tie both objects to
// the same health. Being explicit, it serves only direct initialisation, so passing a ManualStats
// variable by value does not compile.
ManualStats::ManualStats(const ManualStats& source)
    : _damageStat(std::make_shared<Entities::DamageStat>(source._damageStat->RawValue())),
      _healthPointsStat(std::make_shared<Entities::HealthPointsStat>(source._healthPointsStat->RawValue())) {}

// ManualStats(100, 10) gives health 100 and damage 10, though the damage member is initialised
// first. A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded.
ManualStats::ManualStats(int healthPoints, int damage)
    : _damageStat(std::make_shared<Entities::DamageStat>(static_cast<float>(damage))),
      _healthPointsStat(std::make_shared<Entities::HealthPointsStat>(static_cast<float>(healthPoints))) {}

void ManualStats::SetDamageStat(std::shared_ptr<Entities::DamageStat> damageStat) {
    _damageStat = OrZero(std::move(damageStat));
}

void ManualStats::SetHealthPointsStat(std::shared_ptr<Entities::HealthPointsStat> healthPointsStat) {
    _healthPointsStat = OrZero(std::move(healthPointsStat));
}

// Each value loses its fraction before the comparison: damage 7.9 and health 120.5 give 120.
int ManualStats::LargestStat() const {
    return std::max(Engine::Mathf::TruncToInt(_damageStat->RawValue()),
                    Engine::Mathf::TruncToInt(_healthPointsStat->RawValue()));
}

ManualStats& ManualStats::operator+=(const Equipment::ManualStatsData& stats) {
    _damageStat->SetRawValue(_damageStat->RawValue() + static_cast<float>(stats.Damage()));
    _healthPointsStat->SetRawValue(_healthPointsStat->RawValue() + static_cast<float>(stats.HealthPoints()));
    return *this;
}

ManualStats& ManualStats::operator+=(const ManualStats& other) {
    // Read both of the other's values first: adding a stats object to itself doubles both.
    const float damage = other._damageStat->RawValue();
    const float health = other._healthPointsStat->RawValue();
    _damageStat->SetRawValue(_damageStat->RawValue() + damage);
    _healthPointsStat->SetRawValue(_healthPointsStat->RawValue() + health);
    return *this;
}

// There is no floor here: damage 5 less 8 passes -3 to SetRawValue.
ManualStats& ManualStats::operator-=(const Equipment::ManualStatsData& stats) {
    _damageStat->SetRawValue(_damageStat->RawValue() - static_cast<float>(stats.Damage()));
    _healthPointsStat->SetRawValue(_healthPointsStat->RawValue() - static_cast<float>(stats.HealthPoints()));
    return *this;
}

ManualStats& ManualStats::operator-=(const ManualStats& other) {
    const float damage = other._damageStat->RawValue();
    const float health = other._healthPointsStat->RawValue();
    _damageStat->SetRawValue(_damageStat->RawValue() - damage);
    _healthPointsStat->SetRawValue(_healthPointsStat->RawValue() - health);
    return *this;
}

// With a multiplier of 3, damage 10 and health 50 are set to 30 and 150.
ManualStats& ManualStats::operator*=(int multiplier) {
    const float factor = static_cast<float>(multiplier);
    _damageStat->SetRawValue(_damageStat->RawValue() * factor);
    _healthPointsStat->SetRawValue(_healthPointsStat->RawValue() * factor);
    return *this;
}

} // namespace Core::Entities

namespace Engine::Json {

namespace {

/// The members of ManualStats in a save.
struct StoredManualStats {
    std::shared_ptr<Core::Entities::DamageStat> DamageStat;
    std::shared_ptr<Core::Entities::HealthPointsStat> HealthPointsStat;
    template <class V>
    void Fields(V& v) {
        // These keys must match the ones Write emits, or saved stats would not be read back.
        v("DamageStat", DamageStat);
        v("HealthPointsStat", HealthPointsStat);
    }
};

} // namespace

void Adapter<Core::Entities::ManualStats>::Read(const Value& json, Core::Entities::ManualStats& out,
                                                Reader& reader) {
    // Seeded with the current stats, because both pointers are written back below whether or not
    // the JSON named them.
    StoredManualStats stored{out.DamageStat(), out.HealthPointsStat()};
    // A stat the JSON names is read into a fresh object; one it leaves out stays as it was.
    reader.Read(json, stored);
    // A member that comes back null becomes a stat at 0 through the setter.
    out.SetDamageStat(std::move(stored.DamageStat));
    out.SetHealthPointsStat(std::move(stored.HealthPointsStat));
}

Value Adapter<Core::Entities::ManualStats>::Write(const Core::Entities::ManualStats& stats, Writer& writer) {
    Value object = Value::object();
    {
        // The scope object lives for the nested write, and the braces end it before the health
        // member opens its own.
        auto scope = writer.Member("DamageStat");
        object.emplace("DamageStat", writer.Write(*stats.DamageStat()));
    }
    {
        auto scope = writer.Member("HealthPointsStat");
        object.emplace("HealthPointsStat", writer.Write(*stats.HealthPointsStat()));
    }
    return object;
}

} // namespace Engine::Json
