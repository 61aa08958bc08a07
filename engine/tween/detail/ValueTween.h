#pragma once

#include "engine/tween/detail/TweenNode.h"
#include "engine/tween/detail/ValueTraits.h"

#include <functional>

namespace Engine::detail {

/// A leaf that drives one value through a getter and a setter. They are called only while the
/// target (when there is one) is alive; a dead target ends the whole tween quietly.
template <class T>
class ValueTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = ValueTraits<T>;

    ValueTween(uint64_t id, Getter getter, Setter setter, T end, double duration)
        : TweenNode(id, duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    /// Starts from `from` (the current value plus `from` when relative) and shows it now.
    void SetFrom(T from, bool relativeFrom) {
        if (startedUp || !OwnTargetAlive()) {
            return;
        }
        _start = relativeFrom ? Traits::Offset(_getter(), from, 1) : from;
        _hasStart = true;
        _setter(_start);
    }

    /// Starts from `start` without touching the value yet.
    void PresetStart(T start) {
        _start = start;
        _hasStart = true;
    }

    void SwapToFrom(bool relativeFrom) override {
        if (startedUp || !OwnTargetAlive()) {
            return;
        }
        T current = _getter();
        T from = relativeFrom ? Traits::Offset(current, _end, 1) : _end;
        _end = current;
        relative = false;
        PresetStart(from);
        _setter(_start);
    }

protected:
    void Startup() override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        if (!_hasStart) {
            _start = _getter();
        }
        if (relative) {
            _end = Traits::Offset(_start, _end, 1);
        }
        _change = Traits::Difference(_start, _end);
    }

    void Apply(double loopTime, int loop, TweenMove /*move*/) override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        T a = _start;
        T b = _end;
        if (loopType == LoopType::Incremental && loop > 0) {
            a = Traits::Offset(_start, _change, loop);
            b = Traits::Offset(_end, _change, loop);
        }
        float progress = EasedProgress(loopTime);
        // The ends are set exactly, not through the interpolation's rounding.
        if (progress == 1.0f) {
            _setter(b);
        } else if (progress == 0.0f) {
            _setter(a);
        } else {
            _setter(Traits::Lerp(a, b, progress));
        }
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    T _change{};
    bool _hasStart = false;
};

} // namespace Engine::detail
