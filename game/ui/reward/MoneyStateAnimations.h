#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace UI::Reward {

/// The pop-in and hide of a reward panel's money screen and wallet.
class MoneyStateAnimations final : public Engine::Component {
public:
    /// The money screen at scale 0.
    void Init();
    /// After 0.25 s the money screen swells to 1.2 (0.4 s) and settles to 1 (0.15 s) while the
    /// wallet fades in (0.25 s, a haptic tick on every step of the fade); fully shown 0.9 s after
    /// the call, when `onComplete` runs.
    void ShowMoneyRewardScreen(std::function<void()> onComplete = {});
    /// The money screen shrinks away (0.2 s) while the wallet fades out (0.25 s), then `onComplete`.
    void HideMoneyRewardScreen(std::function<void()> onComplete = {});

    // Authoring.
    void SetViews(Engine::RectTransform* moneyRewardRoot, Engine::CanvasGroup* walletView) {
        _moneyRewardRoot = moneyRewardRoot;
        _walletView = walletView;
    }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::Ref<Engine::RectTransform> _moneyRewardRoot;
    Engine::Ref<Engine::CanvasGroup> _walletView;
    Engine::Sequence _sequence;
};

} // namespace UI::Reward
