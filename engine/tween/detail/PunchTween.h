#pragma once

#include "engine/core/Mathf.h"
#include "engine/tween/detail/TweenNode.h"
#include "engine/tween/detail/ValueTraits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::detail {

/// How far a punch has pushed (1 = the whole punch) at progress `p`: `swings` half-waves that die
/// away linearly and end at rest; swings back past the start are scaled by `elasticity` (0..1).
[[nodiscard]] inline float PunchWave(float p, int swings, float elasticity) {
    if (p <= 0.0f || p >= 1.0f) {
        return 0.0f;
    }
    float wave = std::sin(Mathf::PI * static_cast<float>(std::max(swings, 1)) * p) * (1.0f - p);
    return wave < 0.0f ? wave * Mathf::Clamp01(elasticity) : wave;
}

/// A leaf that pushes a value away from where it was by `punch` and lets it spring back, ending
/// exactly where it started.
template <class T>
class PunchTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = ValueTraits<T>;

    PunchTween(uint64_t id, Getter getter, Setter setter, T punch, double duration, int vibrato,
               float elasticity)
        : TweenNode(id, duration), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
          _vibrato(vibrato), _elasticity(elasticity) {
        ease.ease = Ease::Linear;
    }

protected:
    void Startup() override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        _start = _getter();
    }

    void Apply(double loopTime, int /*loop*/, TweenMove /*move*/) override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        float wave = PunchWave(EasedProgress(loopTime), _vibrato, _elasticity);
        _setter(wave == 0.0f ? _start : Traits::Lerp(_start, Traits::Offset(_start, _punch, 1), wave));
    }

private:
    Getter _getter;
    Setter _setter;
    T _punch;
    int _vibrato;
    float _elasticity;
    T _start{};
};

} // namespace Engine::detail
