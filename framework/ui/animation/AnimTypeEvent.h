#pragma once

#include "engine/core/Event.h"
#include "framework/ui/animation/AnimType.h"
#include "framework/ui/animation/PlayRequest.h"

#include <functional>

namespace Orvelle::Core::Ui {

class UiBaseAnimUtil;

/// The channel through which a panel or a button asks its animation players for a kind of
/// animation: each listener gets the kind and the request's counter. Scene builders wire players
/// with AddListener (their PlayByType answers); code may subscribe too. Listeners are called in
/// the order they were added. An error thrown by one listener is logged and the others still get
/// the request (as with every engine event).
class AnimTypeEvent {
public:
    using Handler = std::function<void(AnimType, const PlayState&)>;

    /// Sends every request to `player`'s PlayByType while the player lives.
    void AddListener(UiBaseAnimUtil* player);
    /// Adds a code listener until the subscription ends.
    [[nodiscard]] Engine::Subscription Subscribe(Handler handler);

    void Invoke(AnimType type, const PlayState& counter) const { _event.Raise(type, counter); }
    [[nodiscard]] bool HasListeners() const { return _event.HasSubscribers(); }

private:
    Engine::Event<AnimType, const PlayState&> _event;
};

} // namespace Orvelle::Core::Ui
