#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <string>

namespace Core::Ads {

/// Shows its canvas group while an interstitial of its placement is available: checked at once
/// when enabled, then every RoutineWaitTime seconds of game time, until it is disabled or
/// destroyed. Without the rate-popup flag, or without a placement, it warns and switches its own
/// object off.
class AdsIcon : public Engine::Component {
public:
    static constexpr float RoutineWaitTime = 0.25f;

    /// What the scene sets: the interstitial placement it watches and the group whose alpha it sets.
    void SetInterstitialId(std::string interstitialId) { _interstitialId = std::move(interstitialId); }
    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }
    [[nodiscard]] const std::string& InterstitialId() const { return _interstitialId; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Switches its object on and starts the view routine.
    void Show();
    void StartViewRoutine();
    void StopAllRoutines();
    static Engine::Task<void> ViewRoutine(Engine::Ref<AdsIcon> self, Engine::CancellationToken token);

    std::string _interstitialId;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::unique_ptr<Engine::CancellationTokenSource> _routines;
};

} // namespace Core::Ads
