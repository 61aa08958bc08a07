#pragma once

#include "engine/core/ObjectHandle.h"
#include "game/shell/pause/IPauseService.h"

#include <vector>

namespace Core::Pause {

/// The pause service. A handler that is a scene object is skipped once it is destroyed; any other
/// handler must unregister before it goes away. Changes to the list made by a handler while it is
/// being told take effect from the next call, except that a handler unregistered meanwhile is not
/// told.
class PauseService final : public IPauseService {
public:
    void Pause() override;
    void Unpause() override;
    void Register(IPauseHandler& handler) override;
    void Unregister(IPauseHandler& handler) override;

private:
    struct Registration {
        IPauseHandler* handler;
        Engine::ObjectHandle object; // set when the handler is a scene object
    };

    void Tell(bool pause);

    std::vector<Registration> _handlers;
};

} // namespace Core::Pause
