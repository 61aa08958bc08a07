/*
 * Turns a fractional earning multiplier into whole extra coins by carrying the remainder between
 * calls.
 */
#include "game/gameplay/money/AdditionResourcesCalculator.h"

#include "engine/core/Mathf.h"

namespace Core::Environment {

bool AdditionResourcesCalculator::CalculateAdditionMoney(int& additionMoney) {
    additionMoney = 0;
    if (!_moneyEarningStat) {
        return false;
    }
    _additionMoneyProcess += _moneyEarningStat->RawValue() - 1.0f;
    if (_additionMoneyProcess < 1.0f) {
        return false;
    }
    additionMoney = Engine::Mathf::TruncToInt(_additionMoneyProcess);
    // Only the paid units leave the share: at 2.7 the first call pays 1 and keeps 0.7, the next
    // reaches 2.4 and pays 2.
    _additionMoneyProcess -= static_cast<float>(additionMoney);
    return true;
}

} // namespace Core::Environment
