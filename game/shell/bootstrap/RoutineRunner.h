#pragma once

#include "engine/core/Component.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Core::Bootstrap {

/// The scene component that runs routines for others. Its routines end when it is destroyed; the
/// application's copy lives for the whole run, so routines started on it go on across scene
/// changes until they end or are stopped.
class RoutineRunner : public Engine::Component, public IRoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner() override;

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(RoutineHandle handle) override;

    /// Routines started and not yet ended.
    [[nodiscard]] size_t RunningCount() const;

protected:
    void OnDestroy() override;

private:
    struct Entry;
    struct State;

    void StopAll();

    std::shared_ptr<State> _state;
};

} // namespace Core::Bootstrap
