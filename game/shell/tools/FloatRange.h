#pragma once

namespace Tools {

/// A closed interval of floats.
class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float from, float to) : _from(from), _to(to) {}

    [[nodiscard]] float From() const { return _from; }
    [[nodiscard]] float To() const { return _to; }
    /// True when from <= value <= to.
    [[nodiscard]] bool InRange(float value) const { return _from <= value && value <= _to; }

    template <class V>
    void Fields(V& v) {
        v("_from", _from);
        v("_to", _to);
    }

private:
    float _from = 0.0f;
    float _to = 0.0f;
};

} // namespace Tools
