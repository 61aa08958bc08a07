#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/shell/configs/PedestalViewConfig.h"

namespace Core::Environment {

/// Swells the item on a pedestal while it is being paid for: each payment grows it toward its start
/// scale plus the added scale times the progress (over 0.5 s), and restarts the return to the start
/// scale, which begins a delay after the last payment.
class PedestalItemScaler {
public:
    static constexpr float UpScaleSeconds = 0.5f;

    PedestalItemScaler(Engine::Transform* itemViewPort, Engine::Vector3 startScale,
                       const Configs::Environment::PedestalViewConfig& config);
    ~PedestalItemScaler() { Dispose(); }
    PedestalItemScaler(const PedestalItemScaler&) = delete;
    PedestalItemScaler& operator=(const PedestalItemScaler&) = delete;

    /// `t` is the share of the price paid (0..1).
    void UpscaleItem(float t);
    void StopDownScale() { _downScaleTween.Kill(); }
    void StopUpScale() { _upScaleTween.Kill(); }
    void Dispose();

    [[nodiscard]] Engine::Vector3 StartScale() const { return _startScale; }

private:
    Engine::Ref<Engine::Transform> _itemViewPort;
    Engine::Vector3 _startScale;
    float _additionScale;
    float _downScaleDelay;
    float _downScaleDuration;
    Engine::Tween _downScaleTween;
    Engine::Tween _upScaleTween;
};

} // namespace Core::Environment
