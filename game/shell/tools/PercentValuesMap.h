#pragma once

#include "engine/core/Random.h"
#include "game/shell/tools/PercentValuePair.h"

#include <vector>

namespace Tools {

/// Weighted random choice over authored pairs.
template <class TValue>
class PercentValuesMap {
public:
    PercentValuesMap() = default;
    explicit PercentValuesMap(std::vector<PercentValuePair<TValue>> pairs)
        : _percentValuePairs(std::move(pairs)) {}

    [[nodiscard]] const std::vector<PercentValuePair<TValue>>& Pairs() const { return _percentValuePairs; }

    /// The sum of the weights, added in order.
    [[nodiscard]] float TotalPercent() const {
        float total = 0.0f;
        for (const auto& pair : _percentValuePairs) {
            total += pair.Percent();
        }
        return total;
    }

    /// The value chosen by a draw uniform over [0, TotalPercent()], both ends included.
    [[nodiscard]] TValue GetValue() const { return ValueAt(Engine::Random::Range(0.0f, TotalPercent())); }

    /// The value a draw selects: each pair owns the closed range [total, total + weight] of the
    /// running total, and the first pair whose range holds `draw` wins, so a draw on a boundary
    /// goes to the earlier pair. The default value when no pair holds it (no pairs).
    [[nodiscard]] TValue ValueAt(float draw) const {
        float total = 0.0f;
        for (const auto& pair : _percentValuePairs) {
            const float end = total + pair.Percent();
            if (draw >= total && draw <= end) {
                return pair.Value();
            }
            total = end;
        }
        return TValue{};
    }

    template <class V>
    void Fields(V& v) {
        v("_percentValuePairs", _percentValuePairs);
    }

private:
    std::vector<PercentValuePair<TValue>> _percentValuePairs;
};

} // namespace Tools
