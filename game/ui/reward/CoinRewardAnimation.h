#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/reward/MoneyRewardCoinsCalculator.h"

#include <functional>

namespace Core::Meta {
class Wallet;
}

namespace UI::Reward {

/// The reward shower: coins pop up round the panel's coin root and fly into the wallet icon while
/// the wallet's figure counts up to the new balance.
///
/// The wallet itself is credited when the reward is decided (Credit, or at the start of Play),
/// never in steps during the flight: the flight only shows money that is already in the wallet,
/// so closing the game mid-flight loses nothing. The tweens run on this component and end quietly
/// with the panel.
///
///     coins->Credit(reward);                    // the reward is decided
///     coins->Play(reward, [] { /* next step */ });
class CoinRewardAnimation final : public Engine::Component {
public:
    /// Adds `moneyCount` to the wallet now, once: a later Credit or Play does not credit again. The
    /// wallet view keeps its old figure until the coins land.
    void Credit(int moneyCount);
    /// Shows the shower for `moneyCount` (crediting it first if Credit was not called) and calls
    /// `onComplete` when the last coin has landed, at the earliest after the flight's total time,
    /// and the pause after it has passed. With no coins (amounts of one digit may draw none) the
    /// wallet's figure still counts up over the total time.
    void Play(int moneyCount, std::function<void()> onComplete = {});

    [[nodiscard]] bool IsCredited() const { return _credited; }
    /// The coins of the running or last shower.
    [[nodiscard]] int CoinsCount() const { return _coinsCount; }
    /// Seconds from the start of the flight to onComplete for `coins` coins.
    [[nodiscard]] float PlayDuration(int coins) const;

    // Authoring.
    void SetViews(Engine::RectTransform* root, Engine::RectTransform* walletViewIcon,
                  Menu::WalletView* walletView) {
        _root = root;
        _walletViewIcon = walletViewIcon;
        _walletView = walletView;
    }
    /// The wallet credited; the panels set the application's wallet.
    void SetWallet(Core::Meta::Wallet* wallet) { _wallet = wallet; }
    /// Seconds of one coin's flight, and of the whole flight from the first take-off to the last
    /// landing.
    void SetFlightTimes(float flyDuration, float totalDuration) {
        _flyDuration = flyDuration;
        _totalDuration = totalDuration;
    }

protected:
    void OnDestroy() override {
        _activeSequence.Kill();
        _flight.Kill();
    }

private:
    void ShowWallet(int money);

    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::RectTransform> _walletViewIcon;
    Engine::Ref<Menu::WalletView> _walletView;
    Core::Meta::Wallet* _wallet = nullptr;
    float _flyDuration = 0.5f;
    float _totalDuration = 1.5f;
    float _delayToHideScreen = 0.6f;
    MoneyRewardCoinsCalculator _coinsCalculator;
    Engine::Sequence _activeSequence;
    Engine::Sequence _flight;
    bool _credited = false;
    int _creditedMoney = 0;
    int _moneyBefore = 0;
    int _coinsCount = 0;
};

} // namespace UI::Reward
