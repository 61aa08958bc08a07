#include "game/gameplay/entities/Stat.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <limits>

namespace Core::Entities {

Stat::Stat(float value) {
    SetRawValue(value);
    _maxValue = value;
}

void Stat::SetRawValue(float value) {
    if (value == _rawValue) {
        return;
    }
    if (!(value >= 0.0f)) {
        value = 0.0f;
    }
    // Saturates, so a stat that overflows stays a number that a save can hold.
    value = std::min(value, std::numeric_limits<float>::max());
    const float old = _rawValue;
    _maxValue = std::max(_maxValue, value);
    _rawValue = value;
    _valueChanged.Raise(value, value - old, _maxValue);
}

int Stat::IntValue() const {
    return Engine::Mathf::TruncToInt(_rawValue);
}

} // namespace Core::Entities
