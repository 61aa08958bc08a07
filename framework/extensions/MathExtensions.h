#pragma once

namespace Orvelle::Core::Extensions {

/// Number helpers for bars and gauges.
class MathExtensions {
public:
    /// Maps `originalValue` linearly from [minOriginalRange, maxOriginalRange] onto
    /// [minNewRange, maxNewRange]. Despite the name nothing is clamped: values outside the source
    /// range land outside the new one, and an empty source range gives a value that is not finite.
    [[nodiscard]] static float GetClampedValueFromZeroToOne(float originalValue, float minOriginalRange,
                                                            float maxOriginalRange, float minNewRange,
                                                            float maxNewRange) {
        return (originalValue - minOriginalRange) * (maxNewRange - minNewRange) /
                   (maxOriginalRange - minOriginalRange) +
               minNewRange;
    }
};

} // namespace Orvelle::Core::Extensions
