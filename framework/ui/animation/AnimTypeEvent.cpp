/*
 * Forwards animation requests to players and to code handlers.
 */
#include "framework/ui/animation/AnimTypeEvent.h"

#include "engine/core/Ref.h"
#include "framework/ui/animation/UiBaseAnimUtil.h"

namespace Orvelle::Core::Ui {

void AnimTypeEvent::AddListener(UiBaseAnimUtil* player) {
    // This listener is never unsubscribed, so the ref lets it skip a player that has since been
    // destroyed.
    Engine::Ref<UiBaseAnimUtil> ref(player);
    _event.SubscribeForever([ref](AnimType type, const PlayState& counter) {
        if (UiBaseAnimUtil* live = ref.Get()) {
            live->PlayByType(type, counter);
        }
    });
}

Engine::Subscription AnimTypeEvent::Subscribe(Handler handler) {
    return _event.Subscribe(std::move(handler));
}

} // namespace Orvelle::Core::Ui
