#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/reward/MoneyIncrementAnimation.h"

#include <functional>
#include <optional>

namespace UI::Reward {

/// The reward amount on a reward panel, as a plain number ("37"), which can count up to a
/// multiplied amount. The count-up runs on this component and ends quietly with it.
class RewardView final : public Engine::Component {
public:
    void Init(int moneyCount) { SetCurrentMoney(moneyCount); }

    [[nodiscard]] int CurrentMoney() const { return _currentMoney; }
    /// Stores the amount and shows it.
    void SetCurrentMoney(int money);

    /// Counts from the current amount to `newMoney` along the increment curve, one whole number a
    /// frame, ends on exactly `newMoney` and calls `callback` 0.25 s of game time later. A second
    /// call replaces a running count-up (its callback is dropped).
    void IncrementMoney(int newMoney, std::function<void()> callback);
    [[nodiscard]] bool IsIncrementing() const { return _increment.has_value(); }

    // Authoring.
    void SetViews(Engine::Image* icon, Engine::Text* count) {
        _icon = icon;
        _count = count;
    }
    void SetIncrementAnimation(const MoneyIncrementAnimation& animation) { _incrementAnimation = animation; }

private:
    Engine::Task<void> Increment(int newMoney, std::function<void()> callback,
                                 Engine::CancellationToken token);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _count;
    MoneyIncrementAnimation _incrementAnimation;
    int _currentMoney = 0;
    std::optional<Engine::CancellationTokenSource> _increment;
};

} // namespace UI::Reward
