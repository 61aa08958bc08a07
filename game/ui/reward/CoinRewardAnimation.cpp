/*
 * Pays the reward into the wallet at once and then plays the payment as a show. Coins pop up
 * around the root and fly to the wallet icon, while the wallet view climbs from the old balance to
 * the new one with each landing. The money is credited before the first tween, so an animation
 * that is cut short loses none of it. One sequence handles the pop-up and a second one the flight,
 * the closing delay and the final callback.
 */
#include "game/ui/reward/CoinRewardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/shell/Wallet.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/menu/WalletView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace UI::Reward {

namespace {
Sound::SoundManager* Sounds() {
    return Tools::Singleton<Sound::SoundManager>::Instance();
}
} // namespace

// Pays once: while _credited is set, later calls change neither the wallet nor the amounts the
// landings count with. A negative amount counts as 0. After the payment the view is put back to
// the earlier balance, so that the landings have something to count up.
void CoinRewardAnimation::Credit(int moneyCount) {
    if (_credited) {
        return;
    }
    _credited = true;
    _creditedMoney = std::max(moneyCount, 0);
    if (_wallet == nullptr) {
        return;
    }
    _moneyBefore = _wallet->Money().Value();
    _wallet->AddMoney(_creditedMoney);
    ShowWallet(_moneyBefore);
}

// Computes the length of Play's flight sequence for a number of coins, not an amount of money, so
// a change to the timing there must be made here too. With a total of 1.0 s, a fly time of 0.4 s
// and a delay of 0.5 s, five coins give 1.5 s, and so does no coin at all. A fly time of 1.4 s
// outlasts the total and gives 1.9 s.
float CoinRewardAnimation::PlayDuration(int coins) const {
    const float lastLanding =
        coins > 1 ? std::max(_totalDuration, _flyDuration) : (coins == 1 ? _flyDuration : 0.0f);
    const float flight = std::max(lastLanding, _totalDuration);
    // The delay is cut to whole milliseconds, as in Play: 0.2508 s becomes 0.25 s.
    return flight + static_cast<float>(Engine::Mathf::TruncToInt(_delayToHideScreen * 1000.0f)) / 1000.0f;
}

void CoinRewardAnimation::ShowWallet(int money) {
    if (Menu::WalletView* view = _walletView.Get()) {
        view->UpdateView(money);
    }
}

void CoinRewardAnimation::Play(int moneyCount, std::function<void()> onComplete) {
    Credit(moneyCount);
    // A repeated Play stops the earlier sequences first, so two flights do not write to the wallet
    // view at the same time.
    _activeSequence.Kill();
    _flight.Kill();
    _activeSequence = Engine::Tweens::NewSequence();
    _activeSequence.SetTarget(GetGameObject());
    _coinsCount = _coinsCalculator.GetMoney(moneyCount);

    Engine::RectTransform* root = _root.Get();
    Engine::RectTransform* icon = _walletViewIcon.Get();
    std::vector<Engine::Ref<Engine::RectTransform>> coins;
    // Without a root no coins are made, yet the flight sequence still runs its full time, shows
    // the final balance and calls onComplete.
    if (root != nullptr) {
        const Engine::Vector2 size = icon != nullptr ? icon->SizeDelta() : Engine::Vector2{80, 80};
        for (int i = 0; i < _coinsCount; ++i) {
            if (Sound::SoundManager* sound = Sounds()) {
                sound->SoundShowRewardMoney();
            }
            Engine::GameObject* object =
                Engine::GameObject::CreateWith<Engine::RectTransform>("RewardCoin", root);
            auto* coin = Engine::RectTransform::Of(object);
            coin->SetSizeDelta(size);
            auto* image = object->AddComponent<Engine::Image>();
            image->SetSprite(std::string_view("gold"));
            image->SetRaycastTarget(false);
            // Each coin starts at scale zero and is joined to the others' pop-up, so they grow
            // together.
            coin->SetLocalScale({0, 0, 0});
            const Engine::Vector3 at = root->Position();
            coin->SetPosition({at.x + static_cast<float>(Engine::Random::Range(-150, 150)),
                               at.y + static_cast<float>(Engine::Random::Range(-150, 150)), 0.0f});
            _activeSequence.Join(Engine::Tweens::Scale(coin, 1.0f, 0.2f));
            coins.emplace_back(coin);
        }
    }

    if (Sound::SoundManager* sound = Sounds()) {
        sound->SoundFlyMoney();
    }
    // Take-offs spread evenly so that the last coin lands at the flight's total time.
    const int count = static_cast<int>(coins.size());
    // With a total of 1.0 s and a fly time of 0.4 s the spread is 0.6 s, so four coins take off at
    // 0, 0.2, 0.4 and 0.6 s. If flying takes longer than the total, the spread is 0 and the coins
    // leave together.
    const float spread = std::max(_totalDuration - _flyDuration, 0.0f);
    const Engine::Vector3 target = icon != nullptr ? icon->Position() : Engine::Vector3{};
    _flight = Engine::Tweens::NewSequence();
    _flight.SetTarget(GetGameObject());
    float lastLanding = 0.0f;
    for (int i = 0; i < count; ++i) {
        // A single coin leaves at once; the test also keeps count - 1 from being a zero divisor.
        const float takeOff =
            count > 1 ? spread * static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        Engine::RectTransform* coin = coins[i].Get();
        _flight.Insert(takeOff,
                       Engine::Tweens::Move(coin, target, _flyDuration).SetEase(Engine::Ease::InQuad));
        const int landed = i + 1;
        Engine::Ref<Engine::RectTransform> coinRef = coins[i];
        _flight.InsertCallback(takeOff + _flyDuration, [this, coinRef, landed, count] {
            if (Engine::RectTransform* done = coinRef.Get()) {
                done->GetGameObject()->SetActive(false);
            }
            // The share is worked out from all coins landed so far, so rounding does not add up:
            // 100 over three coins shows 33, 66 and then the full 100. The product is taken in 64
            // bits because a large reward times the coin number can exceed an int.
            const int share = static_cast<int>(static_cast<int64_t>(_creditedMoney) * landed / count);
            ShowWallet(Engine::Mathf::SaturatingAdd(_moneyBefore, share));
        });
        lastLanding = std::max(lastLanding, takeOff + _flyDuration);
    }
    // One coin or none finishes before the total time, so the rest is filled up: a landing at 0.4
    // s of 1.0 s adds 0.6 s.
    if (lastLanding < _totalDuration) {
        _flight.AppendInterval(_totalDuration - lastLanding);
    }
    _flight.AppendCallback([this] {
        if (_wallet != nullptr) {
            // The real balance replaces the computed one at the end, which also covers a flight
            // without coins and wallet changes made meanwhile.
            ShowWallet(_wallet->Money().Value());
        }
    });
    _flight.AppendInterval(static_cast<float>(Engine::Mathf::TruncToInt(_delayToHideScreen * 1000.0f)) /
                           1000.0f);
    // Comes after the delay, so the caller moves on only when the final balance has been visible
    // for that time. An empty callback is allowed.
    _flight.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace UI::Reward
