/*
 * Polls the SDK for an interstitial and turns the answer into the canvas group's alpha. Enabling
 * starts the polling, while disabling or destroying cancels it through the token source that the
 * loops share.
 */
#include "game/shell/ads/AdsIcon.h"

#include "engine/async/Async.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

void AdsIcon::OnEnable() {
    if (!Engine::PublisherSdk::IsRateAppPopupShown()) {
        Engine::Debug::LogWarning("No rate us popup");
        GetGameObject()->SetActive(false);
        return;
    }
    if (_interstitialId.empty()) {
        Engine::Debug::LogWarning("No interstitial id on " + GetGameObject()->Name() +
                                  ", or object will be cleared after cene start");
        GetGameObject()->SetActive(false);
        return;
    }
    StartViewRoutine();
}

void AdsIcon::OnDisable() {
    StopAllRoutines();
}

void AdsIcon::OnDestroy() {
    StopAllRoutines();
}

void AdsIcon::Show() {
    GetGameObject()->SetActive(true);
    StartViewRoutine();
}

void AdsIcon::StartViewRoutine() {
    if (!_routines) {
        _routines = std::make_unique<Engine::CancellationTokenSource>();
    }
    ViewRoutine(Engine::Ref<AdsIcon>(this), _routines->Token()).Forget();
}

void AdsIcon::StopAllRoutines() {
    if (_routines) {
        // Loops already waiting hold tokens of this source, so it is cancelled before it is
        // dropped. With the pointer empty, the next start makes a new source instead of handing
        // out a cancelled token.
        _routines->Cancel();
        _routines.reset();
    }
}

Engine::Task<void> AdsIcon::ViewRoutine(Engine::Ref<AdsIcon> self, Engine::CancellationToken token) {
    // The reference is looked up again after each wait, because the icon may be destroyed while
    // the coroutine is suspended.
    while (AdsIcon* icon = self.Get()) {
        // Only the alpha changes: switching the object off would run OnDisable and end the
        // polling.
        if (Engine::CanvasGroup* group = icon->_canvasGroup.Get()) {
            group->SetAlpha(Engine::PublisherSdk::IsInterstitialAvailable(icon->_interstitialId) ? 1.0f
                                                                                                 : 0.0f);
        }
        co_await Engine::Async::DelaySeconds(RoutineWaitTime, Engine::TimeKind::Game, token);
    }
}

} // namespace Core::Ads
