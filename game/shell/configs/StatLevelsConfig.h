#pragma once

#include "game/shell/configs/StatLevelsData.h"

#include <typeinfo>

namespace Core::Configs::Meta {

/// An upgrade table asset. Each kind configures one meta stat class, named by StatType: the upgrade
/// menu finds the player's stat by it and names the upgrade's analytics event after it.
class StatLevelsConfig {
public:
    virtual ~StatLevelsConfig() = default;

    /// The stat class this table configures.
    [[nodiscard]] virtual const std::type_info& StatType() const = 0;

    StatLevelsData LevelsData;

    template <class V>
    void Fields(V& v) {
        v("LevelsData", LevelsData);
    }
};

// The five kinds differ only in the stat they configure.

class DamageLevelsConfig final : public StatLevelsConfig {
public:
    [[nodiscard]] const std::type_info& StatType() const override;
};

class HpLevelsConfig final : public StatLevelsConfig {
public:
    [[nodiscard]] const std::type_info& StatType() const override;
};

class MovementSpeedLevelsConfig final : public StatLevelsConfig {
public:
    [[nodiscard]] const std::type_info& StatType() const override;
};

class TimerLevelsConfig final : public StatLevelsConfig {
public:
    [[nodiscard]] const std::type_info& StatType() const override;
};

class MoneyEarningLevelsConfig final : public StatLevelsConfig {
public:
    [[nodiscard]] const std::type_info& StatType() const override;
};

} // namespace Core::Configs::Meta
