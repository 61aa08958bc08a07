/*
 * Passes one pause flag to the registered handlers while coping with handlers that die or change
 * the list along the way. Register stores an object handle beside the pointer where it can, and
 * Pause and Unpause both go through Tell, which drops dead entries and then walks a copy of the
 * list.
 */
#include "game/shell/pause/PauseService.h"

#include "engine/core/Object.h"
#include "game/shell/tools/IPauseHandler.h"

#include <algorithm>

namespace Core::Pause {

void PauseService::Pause() {
    Tell(true);
}

void PauseService::Unpause() {
    Tell(false);
}

void PauseService::Register(IPauseHandler& handler) {
    Engine::ObjectHandle object;
    if (const auto* engineObject = dynamic_cast<const Engine::Object*>(&handler)) {
        object = engineObject->Handle();
    }
    _handlers.push_back({&handler, object});
}

void PauseService::Unregister(IPauseHandler& handler) {
    auto found = std::find_if(_handlers.begin(), _handlers.end(), [&](const Registration& registration) {
        return registration.handler == &handler;
    });
    if (found != _handlers.end()) {
        _handlers.erase(found);
    }
}

void PauseService::Tell(bool pause) {
    std::erase_if(_handlers, [](const Registration& registration) {
        return !registration.object.IsNone() && !registration.object.IsAlive();
    });
    // SetPause may register or unregister handlers, which would invalidate iteration over
    // _handlers itself.
    const std::vector<Registration> snapshot = _handlers;
    for (const Registration& registration : snapshot) {
        const bool stillRegistered =
            std::any_of(_handlers.begin(), _handlers.end(),
                        [&](const Registration& current) { return current.handler == registration.handler; });
        // Checked again because a handler told earlier in this pass may have destroyed this one
        // since the purge above.
        const bool gone = !registration.object.IsNone() && !registration.object.IsAlive();
        if (stillRegistered && !gone) {
            registration.handler->SetPause(pause);
        }
    }
}

} // namespace Core::Pause
