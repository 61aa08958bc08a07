#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdsReward.h"
#include "framework/ui/buttons/ButtonControllerBase.h"

#include <functional>
#include <memory>

namespace Orvelle::Core::Ui {

/// The button that offers a rewarded ad: it shows whether an ad is ready, checks every 500 ms of
/// real time until one is, shows it on a click and takes the look configured for each outcome.
/// A button runs at most one check loop, however often it is set up.
class AdsButton : public ButtonControllerBase {
public:
    enum class AdsState {
        Loading = 0, ///< loading object shown, ad icon hidden
        Ready = 1,   ///< ad icon shown, loading object hidden
        Clear = 2,   ///< both hidden
    };
    enum class AfterClickNoAdsLogic {
        PopUp = 0,        ///< nothing more: the subscribers of the error events show their message
        LoadingState = 1, ///< back to the loading look
    };

    /// The interval of the availability check, in real milliseconds.
    static constexpr int CheckAdsAvailableTimeMs = 500;

    /// A click found no ad while the network flag was on.
    Engine::Event<> OnAdsLoadingError;
    /// A click found no ad while the network flag was off.
    Engine::Event<> OnInternetError;
    /// The check found an ad.
    Engine::Event<> OnAdLoaded;

    /// The ad icon and the loading object (either may be missing).
    Engine::Ref<Engine::GameObject> m_adsIcon;
    Engine::Ref<Engine::GameObject> m_adsDownload;

    /// Serves `adsReward`: a click shows its ad, its completion sets the look; starts the check
    /// with the base look (a check already running is stopped first).
    virtual void Init(std::shared_ptr<Ads::AdsReward> adsReward);
    /// A plain button: a click calls `onClick`; the look is Ready and nothing is checked.
    void Init(std::function<void()> onClick) override;
    void InitAdsButtons(Engine::GameObject* adsIcon, Engine::GameObject* adsLoading);
    /// The looks of each moment (all Loading until set), and what a click without an ad does.
    void InitAdsStates(AdsState baseState, AdsState onAdLoaded, AdsState afterClick, AdsState completeWatch,
                       AdsState stopWatch, AfterClickNoAdsLogic afterClickNoAdsLogic);
    /// Keep checking after an ad was found (off unless set).
    void SetCheckNetworkAfterAdLoaded(bool value) { m_checkNetworkAfterAdLoaded = value; }

    /// Stops the check, shows Clear and ignores later looks until the next Init with a handler.
    virtual void DisableAdsGraphic();
    /// Drops every click listener and the completion subscription.
    virtual void RemoveAdsLogic();
    /// Sets the look (nothing while disabled).
    virtual void SetAdsState(AdsState state);

    [[nodiscard]] AdsState CurrentState() const { return m_currentState; }

protected:
    /// Shows the handler's ad, or reacts to there being none.
    virtual void OnButtonClick();
    virtual void ProcessAdsNotAllowedAfterClick();
    /// The look for the outcome; an ad not watched to the end starts a fresh check.
    virtual void ProcessCompleteWatchingAdVideo(bool completeWatching);

    void OnDestroy() override;

    AdsState m_currentState = AdsState::Loading;

private:
    /// Stops the running check and starts a new one.
    void RestartCheck();
    void StopCheck();
    static Engine::Task<void> CheckAdsAvailable(Engine::Ref<AdsButton> self, Engine::CancellationToken token);

    AdsState m_baseAdsState = AdsState::Loading;
    AdsState m_onAdsLoadedState = AdsState::Loading;
    AdsState m_afterClickAdsState = AdsState::Loading;
    AdsState m_completeWatchState = AdsState::Loading;
    AdsState m_stopWatchState = AdsState::Loading;
    AfterClickNoAdsLogic m_afterClickNoAdsLogic = AfterClickNoAdsLogic::PopUp;
    bool m_checkNetworkAfterAdLoaded = false;
    std::unique_ptr<Engine::CancellationTokenSource> m_cancellationTokenSource;
    std::shared_ptr<Ads::AdsReward> m_adsReward;
    Engine::Subscription _completedSubscription;
    bool m_isDisabled = false;
};

} // namespace Orvelle::Core::Ui
