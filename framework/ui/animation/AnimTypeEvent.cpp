#include "framework/ui/animation/AnimTypeEvent.h"

#include "framework/ui/animation/UiBaseAnimUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

#include <exception>

namespace Orvelle::Core::Ui {

AnimTypeEvent::Handler AnimTypeEvent::Guarded(Handler handler) {
    return [handler = std::move(handler)](AnimType type, const PlayState& counter) {
        try {
            handler(type, counter);
        } catch (...) {
            Engine::Debug::LogException("an animation request listener", std::current_exception());
        }
    };
}

void AnimTypeEvent::AddListener(UiBaseAnimUtil* player) {
    Engine::Ref<UiBaseAnimUtil> ref(player);
    _event.SubscribeForever(Guarded([ref](AnimType type, const PlayState& counter) {
        if (UiBaseAnimUtil* live = ref.Get()) {
            live->PlayByType(type, counter);
        }
    }));
}

Engine::Subscription AnimTypeEvent::Subscribe(Handler handler) {
    return _event.Subscribe(Guarded(std::move(handler)));
}

} // namespace Orvelle::Core::Ui
