/*
 * Runs a button that offers a rewarded ad and switches its icon and loading graphics to match.
 * Initialising with a reward hooks up the click and the completion event, shows the base state and
 * starts a polling loop that waits for the network and the reward to allow an ad. A click tries to
 * show the ad or reports why it can't, and an ad that was not watched to the end starts the
 * polling again. Each polling loop has its own cancellation source, which is cancelled before a
 * new one starts.
 */
#include "framework/ui/buttons/AdsButton.h"

#include "engine/async/Async.h"
#include "framework/network/Network.h"

#include <stdexcept>

namespace Orvelle::Core::Ui {

void AdsButton::Init(std::shared_ptr<Ads::AdsReward> adsReward) {
    // Has to precede SetAdsState below, which does nothing while the flag is set.
    m_isDisabled = false;
    m_adsReward = std::move(adsReward);
    StopCheck();
    m_cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    // Clearing first keeps a repeated Init from stacking handlers, which would try to show an ad
    // several times per click.
    OnClick.Clear();
    OnClick.SubscribeForever([this] { OnButtonClick(); });
    _completedSubscription.Reset();
    if (m_adsReward) {
        _completedSubscription = m_adsReward->OnRewardedVideoCompleted.Subscribe(
            [this](bool isComplete) { ProcessCompleteWatchingAdVideo(isComplete); });
    }
    SetAdsState(m_baseAdsState);
    CheckAdsAvailable(Engine::Ref<AdsButton>(this), m_cancellationTokenSource->Token()).Forget();
}

void AdsButton::Init(std::function<void()> onClick) {
    // A loop left running would go on polling for a reward that is dropped just below.
    StopCheck();
    _completedSubscription.Reset();
    m_adsReward.reset();
    ButtonControllerBase::Init(std::move(onClick));
    SetAdsState(AdsState::Ready);
}

void AdsButton::InitAdsButtons(Engine::GameObject* adsIcon, Engine::GameObject* adsLoading) {
    m_adsIcon = adsIcon;
    m_adsDownload = adsLoading;
}

void AdsButton::InitAdsStates(AdsState baseState, AdsState onAdLoaded, AdsState afterClick,
                              AdsState completeWatch, AdsState stopWatch,
                              AfterClickNoAdsLogic afterClickNoAdsLogic) {
    m_baseAdsState = baseState;
    m_onAdsLoadedState = onAdLoaded;
    m_afterClickAdsState = afterClick;
    m_completeWatchState = completeWatch;
    m_stopWatchState = stopWatch;
    m_afterClickNoAdsLogic = afterClickNoAdsLogic;
}

void AdsButton::DisableAdsGraphic() {
    StopCheck();
    // The graphics must be cleared before the flag is set, because from then on SetAdsState
    // returns early and they stay hidden until Init with a reward resets it.
    SetAdsState(AdsState::Clear);
    m_isDisabled = true;
}

void AdsButton::RemoveAdsLogic() {
    OnClick.Clear();
    _completedSubscription.Reset();
}

void AdsButton::SetAdsState(AdsState state) {
    if (m_isDisabled) {
        return;
    }
    Engine::GameObject* icon = m_adsIcon.Get();
    Engine::GameObject* download = m_adsDownload.Get();
    bool iconActive = false;
    bool downloadActive = false;
    switch (state) {
    case AdsState::Loading:
        downloadActive = true;
        break;
    case AdsState::Ready:
        iconActive = true;
        break;
    case AdsState::Clear:
        break;
    default:
        // Thrown before either object is touched, so a bad value leaves the graphics and
        // m_currentState unchanged.
        throw std::out_of_range("state");
    }
    if (download != nullptr) {
        download->SetActive(downloadActive);
    }
    if (icon != nullptr) {
        icon->SetActive(iconActive);
    }
    m_currentState = state;
}

void AdsButton::OnButtonClick() {
    // A missing reward is handled like one that refuses to show.
    if (m_adsReward && m_adsReward->TryShowAd()) {
        SetAdsState(m_afterClickAdsState);
    } else {
        ProcessAdsNotAllowedAfterClick();
    }
}

void AdsButton::ProcessAdsNotAllowedAfterClick() {
    // The event names the cause: with a network the ad itself was not available, without one the
    // connection is to blame. It is raised before the graphics change.
    if (Network::IsNetworkAvailable) {
        OnAdsLoadingError.Raise();
    } else {
        OnInternetError.Raise();
    }
    switch (m_afterClickNoAdsLogic) {
    case AfterClickNoAdsLogic::PopUp:
        return;
    case AfterClickNoAdsLogic::LoadingState:
        SetAdsState(AdsState::Loading);
        return;
    }
    throw std::out_of_range("m_afterClickNoAdsLogic");
}

void AdsButton::ProcessCompleteWatchingAdVideo(bool completeWatching) {
    SetAdsState(completeWatching ? m_completeWatchState : m_stopWatchState);
    if (!completeWatching) {
        // The earlier loop may have ended once an ad was found, so a new one is needed to bring
        // back m_onAdsLoadedState when another ad is allowed.
        RestartCheck();
    }
}

void AdsButton::OnDestroy() {
    StopCheck();
    _completedSubscription.Reset();
}

void AdsButton::RestartCheck() {
    StopCheck();
    m_cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    CheckAdsAvailable(Engine::Ref<AdsButton>(this), m_cancellationTokenSource->Token()).Forget();
}

void AdsButton::StopCheck() {
    // Before the first Init with a reward there is no source, and the call does nothing.
    if (m_cancellationTokenSource) {
        m_cancellationTokenSource->Cancel();
    }
}

Engine::Task<void> AdsButton::CheckAdsAvailable(Engine::Ref<AdsButton> self,
                                                Engine::CancellationToken token) {
    Network::CheckConnection();
    while (true) {
        // The wait is cancelled when the check is stopped or the button destroyed: the loop ends quietly.
        co_await Engine::Async::Delay(CheckAdsAvailableTimeMs, Engine::TimeKind::Real, token);
        // Looked up anew after each wait, as the button may have been destroyed meanwhile. The
        // wait comes first in the loop, so even an ad that is ready at once shows only after one
        // full interval.
        AdsButton* button = self.Get();
        if (button == nullptr || token.IsCancellationRequested()) {
            co_return;
        }
        if (Network::IsNetworkAvailable && button->m_adsReward && button->m_adsReward->IsAllow()) {
            button->SetAdsState(button->m_onAdsLoadedState);
            button->OnAdLoaded.Raise();
            // When the flag is set the loop goes on, and OnAdLoaded is raised again on each round
            // that finds an ad allowed, so its handlers must cope with repeats.
            if (!button->m_checkNetworkAfterAdLoaded) {
                co_return;
            }
        }
    }
}

} // namespace Orvelle::Core::Ui
