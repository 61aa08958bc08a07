#pragma once

#include "engine/animation/AnimationCurve.h"
#include "game/gameplay/money/ResourcesMoveCollectService.h"

namespace Core::Environment {

/// The magnet collector: on request it sweeps a radius for pick-ups on the "CollectableMoney" layer,
/// counts every one it can take at once, and flies them in one after another along a height curve.
class CurveResourcesMoveCollectService final : public ResourcesMoveCollectService {
public:
    /// `delaySeconds`: the stagger window, over which the flights of one sweep start.
    CurveResourcesMoveCollectService(const DataForCollectResources& data,
                                     Engine::AnimationCurve animationCurve, float delaySeconds,
                                     bool isPlayer);

    /// Looks at up to `sizeOverlap` colliders within `radius` of the parent; the i-th of n found
    /// starts flying after delay / n × i. The collection sound is asked once per sweep that finds any.
    void CollectableMoneyInRadius(float radius, int sizeOverlap) override;
    void ProcessMoneyCollect(CollectableResource* money, float delaySeconds) override;
    void CollectMoney(CollectableResource* money, float delaySeconds) override;
    void Update() override;

    [[nodiscard]] float DelaySeconds() const { return _delay; }

private:
    bool _isPlayer;
    Engine::AnimationCurve _animationCurveMagnetMoney;
    float _delay;
};

} // namespace Core::Environment
