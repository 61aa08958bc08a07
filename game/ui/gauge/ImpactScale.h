#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/gauge/ImpactScaleConfig.h"
#include "game/ui/gauge/ImpactScaleView.h"

#include <memory>
#include <optional>

namespace ImpactScaleData {

/// The timing gauge: a pointer T that sweeps from -1 to 1 and back, one move per fixed physics step,
/// until Stop; where it stops gives the bonus multiplier. The boss gauge yields its largest
/// multiplier in the middle and 1 at both ends, rounded to one decimal.
///
/// Launch starts the sweep from the current T, always moving right first; Stop ends it, leaves T
/// where it is and returns the multiplier there (a gauge never launched returns the one at T = 0).
/// Destroying the gauge stops it.
class ImpactScale : public Engine::Component {
public:
    void Launch();
    /// The multiplier at the current T; stops the sweep when it runs.
    float Stop();
    /// The multiplier for the current T.
    [[nodiscard]] virtual float CalculateBonusValue() const;

    [[nodiscard]] bool IsSliding() const { return _sliding.has_value(); }
    [[nodiscard]] float T() const { return _t; }
    /// Moves the pointer to `value` and shows the multiplier there.
    void SetT(float value);
    [[nodiscard]] float BonusValue() const { return _bonusValue; }
    void SetBonusValue(float value);

    [[nodiscard]] float MaxMultiplyBonus() const { return Config().BonusMultiplier(); }
    [[nodiscard]] float Duration() const { return Config().Duration(); }
    /// Moves in one pass: Duration over the fixed physics step (not rounded).
    [[nodiscard]] float StepsCount() const;
    [[nodiscard]] float TimeStep() const;
    [[nodiscard]] float ValueStep() const;

    /// What the template's author sets.
    void SetView(ImpactScaleView* view) { _view = view; }
    /// The configuration asset (read-only for the whole run); the defaults without one.
    void SetConfig(const ImpactScaleConfig* config) { _impactScaleConfig = config; }
    [[nodiscard]] const ImpactScaleConfig& Config() const;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> StartSliding(Engine::CancellationToken token);
    [[nodiscard]] float Step() const;

    Engine::Ref<ImpactScaleView> _view;
    float _t = 0.0f;
    const ImpactScaleConfig* _impactScaleConfig = nullptr;
    float _bonusValue = 0.0f;
    std::optional<Engine::CancellationTokenSource> _sliding;
};

/// The reward panels' gauge: the multiplier rises from 1 at the left end to the maximum at the
/// right end in steps of 0.5, a value half-way between two steps going to the whole number.
class ImpactScaleAfterLevelReward final : public ImpactScale {
public:
    [[nodiscard]] float CalculateBonusValue() const override;
    /// `i` / `v` rounded half to even, times `v`, truncated.
    [[nodiscard]] static int Round(float i, float v);
};

} // namespace ImpactScaleData
