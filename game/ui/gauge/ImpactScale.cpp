/*
 * Swings a pointer between -1 and 1 and turns its position into a bonus multiplier. Launch starts
 * the endless StartSliding loop, which moves _t through SetT, and SetT passes the pointer and the
 * bonus to the view. Stop cancels the loop and returns the bonus for the position reached.
 */
#include "game/ui/gauge/ImpactScale.h"

#include "engine/async/Async.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/ui/gauge/ImpactScaleView.h"

#include <cmath>

namespace ImpactScaleData {

namespace {
const ImpactScaleConfig& DefaultConfig() {
    static const ImpactScaleConfig config;
    return config;
}
} // namespace

const ImpactScaleConfig& ImpactScale::Config() const {
    return _impactScaleConfig ? *_impactScaleConfig : DefaultConfig();
}

float ImpactScale::TimeStep() const {
    return Engine::Time::FixedDeltaTime();
}

float ImpactScale::StepsCount() const {
    const float step = TimeStep();
    return step > 0.0f ? Duration() / step : 0.0f;
}

// The swing is 2 long, so one pass takes about Duration(): 1 s at a 0.02 s step is 50 steps of
// 0.04. With no steps it is crossed in one move.
float ImpactScale::ValueStep() const {
    const float steps = StepsCount();
    return steps > 0.0f ? 2.0f / steps : 2.0f;
}

float ImpactScale::Step() const {
    return ValueStep();
}

void ImpactScale::SetT(float value) {
    _t = value;
    if (ImpactScaleView* view = _view.Get()) {
        view->SetPointerValue(value);
    }
    SetBonusValue(CalculateBonusValue());
}

void ImpactScale::SetBonusValue(float value) {
    _bonusValue = value;
    if (ImpactScaleView* view = _view.Get()) {
        view->SetMultiplierText(value);
    }
}

// Peaks in the middle: with a maximum of 3, _t = 0.5 gives 2.0 and either end gives 1.
float ImpactScale::CalculateBonusValue() const {
    const float x = Engine::Mathf::Clamp01(1.0f - std::fabs(_t));
    const float value = 1.0f + (MaxMultiplyBonus() - 1.0f) * x;
    return std::nearbyint(value * 10.0f) / 10.0f;
}

// The old sweep is cancelled first, or two loops would move _t at once.
void ImpactScale::Launch() {
    if (_sliding) {
        _sliding->Cancel();
    }
    _sliding.emplace(Engine::CancellationTokenSource::CreateLinked(GetCancellationTokenOnDestroy()));
    StartSliding(_sliding->Token()).Forget();
}

float ImpactScale::Stop() {
    if (_sliding) {
        _sliding->Cancel();
        _sliding.reset();
    }
    return CalculateBonusValue();
}

Engine::Task<void> ImpactScale::StartSliding(Engine::CancellationToken token) {
    // A stopped sweep throws from its next wait, before it touches the gauge again.
    while (true) {
        while (_t < 1.0f) {
            SetT(_t + Step());
            co_await Engine::Async::DelaySeconds(TimeStep(), Engine::TimeKind::Game, token);
        }
        // The last step can overshoot, so the end is set exactly before turning back.
        SetT(1.0f);
        while (_t > -1.0f) {
            SetT(_t - Step());
            co_await Engine::Async::DelaySeconds(TimeStep(), Engine::TimeKind::Game, token);
        }
        SetT(-1.0f);
    }
}

void ImpactScale::OnDestroy() {
    Stop();
}

// Grows from 1 at the left end to the maximum at the right, in halves: maximum 5 at 0.3 gives 3.6,
// then 36 rounds to 35, so 3.5.
float ImpactScaleAfterLevelReward::CalculateBonusValue() const {
    const float m = MaxMultiplyBonus();
    const float v = (T() + 1.0f) * (m - 1.0f) / 2.0f + 1.0f;
    return static_cast<float>(Round(v * 10.0f, 5.0f)) / 10.0f;
}

int ImpactScaleAfterLevelReward::Round(float i, float v) {
    if (v == 0.0f) {
        return 0;
    }
    // Ties go to the even multiple: 12.5 by 5 gives 2.5, then 2, so 10.
    const float quotient = i / v;
    const double rounded = std::nearbyint(static_cast<double>(quotient));
    return Engine::Mathf::TruncToInt(static_cast<float>(rounded * static_cast<double>(v)));
}

} // namespace ImpactScaleData
