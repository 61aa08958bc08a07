/*
 * Runs the count-up of a reward amount as a cancellable coroutine. IncrementMoney cancels a
 * running count, makes a new token source and starts Increment, which writes through
 * SetCurrentMoney each frame, so the stored amount and the text move together.
 */
#include "game/ui/reward/RewardView.h"

#include "engine/async/Async.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <string>

namespace UI::Reward {

void RewardView::SetCurrentMoney(int money) {
    _currentMoney = money;
    if (Engine::Text* count = _count.Get()) {
        count->SetText(std::to_string(money));
    }
}

void RewardView::IncrementMoney(int newMoney, std::function<void()> callback) {
    if (_increment) {
        _increment->Cancel();
    }
    // Linked to the destroy token, so the count stops with the component as well as on a replacing
    // call.
    _increment.emplace(Engine::CancellationTokenSource::CreateLinked(GetCancellationTokenOnDestroy()));
    Increment(newMoney, std::move(callback), _increment->Token()).Forget();
}

Engine::Task<void> RewardView::Increment(int newMoney, std::function<void()> callback,
                                         Engine::CancellationToken token) {
    const int start = _currentMoney;
    const float duration = _incrementAnimation.MoneyUpgradeTime;
    float time = 0.0f;
    while (time <= duration) {
        time += Engine::Time::DeltaTime();
        const float share = duration > 0.0f ? time / duration : 1.0f;
        const float p = Engine::Mathf::Clamp01(_incrementAnimation.Curve.Evaluate(share));
        // Truncated, so from 37 to 111 at p = 0.5 it shows 74.
        SetCurrentMoney(
            Engine::Mathf::TruncToInt(static_cast<float>(start) + p * static_cast<float>(newMoney - start)));
        co_await Engine::Async::EndOfFrame(token);
    }
    SetCurrentMoney(newMoney);
    co_await Engine::Async::DelaySeconds(0.25f, Engine::TimeKind::Game, token);
    // Cleared before the callback, which then sees IsIncrementing as false.
    _increment.reset();
    if (callback) {
        callback();
    }
}

} // namespace UI::Reward
