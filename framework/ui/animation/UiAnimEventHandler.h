#pragma once

#include "framework/ui/animation/AnimType.h"
#include "framework/ui/animation/PlayRequest.h"

#include <functional>
#include <memory>

namespace Orvelle::Core::Ui {

class AnimTypeEvent;

/// One animation request. Every player that takes part counts +1 on its counter when it starts and
/// -1 when it ends; the request's callback runs exactly once, after the request has reached every
/// player: at once when no player is still running then, else when the last running player ends.
/// A count that returns to 0 while the request is still being delivered does not complete it.
/// The handler lives as long as some player holds its counter.
class UiAnimEventHandler : public std::enable_shared_from_this<UiAnimEventHandler> {
public:
    /// Sends one request of `type` through `changeButtonState` (none: the callback runs at once) and
    /// returns its handler.
    static std::shared_ptr<UiAnimEventHandler> Invoke(const AnimTypeEvent* changeButtonState, AnimType type,
                                                      std::function<void()> callback = {});

    /// Adds `count` to the counter; completes the request when the sum reaches 0 after delivery.
    /// Counts after completion change the sum and call back no more.
    void Counter(int count);
    /// The counter as a callback for players; it keeps the handler alive.
    [[nodiscard]] PlayState CounterCallback();

    /// Players started minus players ended.
    [[nodiscard]] int Count() const { return m_counter; }
    [[nodiscard]] bool IsCompleted() const { return _completed; }

    // Made only by Invoke (public for make_shared).
    explicit UiAnimEventHandler(std::function<void()> callback) : m_callback(std::move(callback)) {}

private:
    void Complete();

    int m_counter = 0;
    std::function<void()> m_callback;
    bool _delivering = false;
    bool _completed = false;
};

} // namespace Orvelle::Core::Ui
