/*
 * Runs one coroutine that turns the time gone into a single share and applies it to two running
 * totals, coins sent and money added. Each total is compared with what earlier frames reached, so
 * a frame handles just the difference. The flights are tweens of their own, so once the share is 1
 * the coroutine still waits for the coins to land before it reports completion.
 */
#include "game/gameplay/money/DropMoneyAttractor.h"

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/Wallet.h"

#include <algorithm>
#include <utility>

namespace Core::Environment {

DropMoneyAttractor::DropMoneyAttractor(Meta::Wallet& wallet, const DropMoneyAttractorConfig& config,
                                       std::vector<Engine::Ref<DropMoney>> droppedMoney, int realMoneyCount,
                                       Bootstrap::IRoutineRunner& routineRunner,
                                       Engine::Vector3 attractionPosition)
    : _routineRunner(&routineRunner), _droppedMoney(std::move(droppedMoney)), _config(config),
      _wallet(&wallet), _realMoneyCount(realMoneyCount), _attractionPosition(attractionPosition) {}

DropMoneyAttractor::~DropMoneyAttractor() {
    StopAttraction();
}

void DropMoneyAttractor::StartAttraction() {
    StopAttraction();
    _attractionRoutine =
        _routineRunner->StartRoutine([this](Engine::CancellationToken token) { return Attraction(token); });
}

void DropMoneyAttractor::StopAttraction() {
    if (_attractionRoutine.IsSet()) {
        _routineRunner->StopRoutine(_attractionRoutine);
        _attractionRoutine = {};
    }
}

float DropMoneyAttractor::Share(float time) const {
    // The negated comparison also catches a NaN duration, so the division below gets a positive
    // divisor. With a TotalDuration of 1.5 and 0.75 seconds gone, the curve is read at 0.5.
    if (!(_config.TotalDuration > 0.0f) || time >= _config.TotalDuration) {
        return 1.0f;
    }
    return Engine::Mathf::Clamp01(_config.IntervalsCurve.Evaluate(time / _config.TotalDuration));
}

Engine::Task<void> DropMoneyAttractor::Attraction(Engine::CancellationToken token) {
    const std::vector<Engine::Ref<DropMoney>> coins = _droppedMoney;
    float time = 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        // Without the maximum, a curve that dips would make AddMoney take money back out of the
        // wallet.
        t = std::max(t, Share(time));
        time += Engine::Time::DeltaTime();
        MoveMoney(t);
        AddMoney(t);
        co_await Engine::Async::EndOfFrame(token);
    }
    auto anyOut = [&coins] {
        return std::any_of(coins.begin(), coins.end(), [](const Engine::Ref<DropMoney>& coin) {
            const DropMoney* alive = coin.Get();
            return alive != nullptr && alive->GetGameObject()->ActiveSelf();
        });
    };
    while (anyOut()) {
        co_await Engine::Async::EndOfFrame(token);
    }
    // The state is settled before the event, so a listener sees IsComplete as true and a
    // StopAttraction from it finds no routine.
    _isComplete = true;
    _attractionRoutine = {};
    _complete.Raise();
}

void DropMoneyAttractor::MoveMoney(float t) {
    const int count = static_cast<int>(_droppedMoney.size());
    // Ten coins at a share of 0.37 give 3; with one already sent, the loop launches indexes 1 and
    // 2.
    const int end = std::min(Engine::Mathf::TruncToInt(static_cast<float>(count) * t), count);
    if (end <= _prevDropMoneyIndex) {
        return;
    }
    for (int i = _prevDropMoneyIndex; i < end; ++i) {
        DropMoney* coin = _droppedMoney[static_cast<size_t>(i)].Get();
        if (coin == nullptr) {
            continue;
        }
        Engine::Ref<DropMoney> arrived(coin);
        Engine::Tweens::Move(coin->GetTransform(), _attractionPosition, _config.FlyDuration)
            .SetEase(_config.MoveEase)
            .OnComplete([arrived] {
                // The coin may have been destroyed or already returned during its flight, and
                // neither may be released here.
                if (DropMoney* back = arrived.Get(); back != nullptr && back->GetGameObject()->ActiveSelf()) {
                    back->Release();
                }
            });
    }
    _prevDropMoneyIndex = end;
}

void DropMoneyAttractor::AddMoney(float t) {
    // Truncating the total and not each step keeps fractions from being lost: 25 money gives 12 at
    // a share of 0.5 and the other 13 at 1.
    const int total = Engine::Mathf::TruncToInt(static_cast<float>(_realMoneyCount) * t);
    if (total == _prevMoneyAccrual) {
        return;
    }
    _wallet->AddMoney(total - _prevMoneyAccrual);
    _prevMoneyAccrual = total;
}

} // namespace Core::Environment
