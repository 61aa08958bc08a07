#pragma once

namespace Tools {

/// One weighted choice: a weight (0 to 100 when authored; weights need not add up to 100) and its
/// value.
template <class TValue>
class PercentValuePair {
public:
    PercentValuePair() = default;
    PercentValuePair(float percent, TValue value) : _percent(percent), _value(std::move(value)) {}

    [[nodiscard]] float Percent() const { return _percent; }
    [[nodiscard]] const TValue& Value() const { return _value; }

    template <class V>
    void Fields(V& v) {
        v("_percent", _percent);
        v("_value", _value);
    }

private:
    float _percent = 0.0f;
    TValue _value{};
};

} // namespace Tools
