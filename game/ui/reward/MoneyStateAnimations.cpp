/*
 * Scales the money screen and fades the wallet in one shared sequence, in on show and out on hide.
 * Init sets the starting scale of 0 and belongs before the first show. Each call kills the running
 * sequence first, so a hide can cut a show short and carries on from the current scale and alpha.
 */
#include "game/ui/reward/MoneyStateAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Reward {

void MoneyStateAnimations::Init() {
    if (Engine::RectTransform* root = _moneyRewardRoot.Get()) {
        root->SetLocalScale({0, 0, 0});
    }
}

void MoneyStateAnimations::ShowMoneyRewardScreen(std::function<void()> onComplete) {
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.SetDelay(0.25f);
    if (Engine::RectTransform* root = _moneyRewardRoot.Get()) {
        _sequence.Append(Engine::Tweens::Scale(root, 1.2f, 0.4f));
        _sequence.Append(Engine::Tweens::Scale(root, 1.0f, 0.15f));
    } else {
        // Stands in for the two scale steps (0.4 + 0.15 s), so onComplete keeps its timing without
        // a money screen.
        _sequence.AppendInterval(0.55f);
    }
    // Join starts with the last appended step, here the settling one: 0.25 + 0.4 + 0.25 gives 0.9
    // s in all.
    if (Engine::CanvasGroup* wallet = _walletView.Get()) {
        _sequence.Join(
            Engine::Tweens::Fade(wallet, 1.0f, 0.25f).OnUpdate([] { Engine::Haptics::Selection(); }));
    }
    _sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    _sequence.SetTarget(GetGameObject());
}

void MoneyStateAnimations::HideMoneyRewardScreen(std::function<void()> onComplete) {
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    if (Engine::RectTransform* root = _moneyRewardRoot.Get()) {
        _sequence.Append(Engine::Tweens::Scale(root, 0.0f, 0.2f));
    }
    // The fade outlasts the 0.2 s shrink, so with a wallet onComplete comes after 0.25 s.
    if (Engine::CanvasGroup* wallet = _walletView.Get()) {
        _sequence.Join(Engine::Tweens::Fade(wallet, 0.0f, 0.25f));
    }
    _sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    _sequence.SetTarget(GetGameObject());
}

} // namespace UI::Reward
