#include "game/gameplay/money/EjectionMoneyCalculator.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace Core::Environment {

EjectionMoneyCalculator::EjectionMoneyCalculator(float visualMoneyByDamage, float moneyByDamage)
    : _visualMoneyByDamage(visualMoneyByDamage), _moneyByDamage(moneyByDamage) {}

EjectionMoneyCalculator::Result EjectionMoneyCalculator::Calculate(float damage) {
    if (_remaining > 0.99f) {
        _remaining = 1.0f;
    }
    const float accrued = _moneyByDamage * damage + _remaining;
    Result result;
    result.MoneyCount = Engine::Mathf::TruncToInt(accrued);
    result.VisualMoneyCount = Engine::Mathf::TruncToInt(std::max(_visualMoneyByDamage * damage, 1.0f));
    _remaining = accrued - static_cast<float>(result.MoneyCount);
    // A negative or NaN hit, or one whose money went past the int range, carries nothing.
    if (!(_remaining >= 0.0f && _remaining < 1.0f)) {
        _remaining = 0.0f;
    }
    return result;
}

} // namespace Core::Environment
