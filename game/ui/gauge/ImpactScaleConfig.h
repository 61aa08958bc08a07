#pragma once

namespace ImpactScaleData {

/// How a timing gauge sweeps and what it can yield (assets/config/impact-scales/<name>.json).
class ImpactScaleConfig {
public:
    /// Seconds of one pass from one end of the scale to the other.
    [[nodiscard]] float Duration() const { return _duration; }
    /// The largest multiplier the gauge yields.
    [[nodiscard]] float BonusMultiplier() const { return _bonusMultiplier; }

    void SetDuration(float seconds) { _duration = seconds; }
    void SetBonusMultiplier(float multiplier) { _bonusMultiplier = multiplier; }

    template <class V>
    void Fields(V& v) {
        v("_duration", _duration);
        v("_bonusMultiplier", _bonusMultiplier);
    }

private:
    float _duration = 0.6f;
    float _bonusMultiplier = 2.0f;
};

} // namespace ImpactScaleData
