#pragma once

#include "game/gameplay/entities/ResourceEarningStat.h"

#include <memory>

namespace Core::Environment {

/// The extra money an earning multiplier gives: each collected coin adds (multiplier - 1) to a
/// running share, and whole units of that share are paid out as extra money. With 1.5 every
/// second coin brings 1 extra; a multiplier at or below 1 never brings any.
class AdditionResourcesCalculator {
public:
    explicit AdditionResourcesCalculator(std::shared_ptr<Entities::ResourceEarningStat> moneyEarningStat)
        : _moneyEarningStat(std::move(moneyEarningStat)) {}

    /// Called once per collected coin: true with the extra money when the share reached a whole unit.
    [[nodiscard]] bool CalculateAdditionMoney(int& additionMoney);

private:
    std::shared_ptr<Entities::ResourceEarningStat> _moneyEarningStat;
    float _additionMoneyProcess = 0.0f;
};

} // namespace Core::Environment
