#pragma once

#include "engine/core/Event.h"

namespace Core::Entities {

/// A fighting or meta value: a float never below 0 that remembers the largest value it has held
/// and reports every change. Stats are shared by reference (std::shared_ptr): every holder sees a
/// change.
class Stat {
public:
    explicit Stat(float value);
    virtual ~Stat() = default;
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    /// Raised on every change with the new value, the change (new minus old) and MaxValue after it.
    [[nodiscard]] Engine::Event<float, float, float>& ValueChanged() { return _valueChanged; }

    /// The largest value held since construction (or since the stat was read from a save).
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    [[nodiscard]] float RawValue() const { return _rawValue; }
    /// Does nothing when `value` equals the current value exactly; otherwise stores `value` raised to
    /// at least 0 (NaN counts as 0) and at most the largest float (infinity saturates), grows MaxValue
    /// and raises ValueChanged. Comparing before the clamp means a negative value given to a stat at 0
    /// still reports (0, 0, MaxValue).
    void SetRawValue(float value);
    /// The value truncated toward zero (saturating).
    [[nodiscard]] int IntValue() const;

protected:
    float _rawValue = 0.0f;
    float _maxValue = 0.0f;

private:
    Engine::Event<float, float, float> _valueChanged;
};

} // namespace Core::Entities
