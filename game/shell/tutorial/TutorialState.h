#pragma once

#include "engine/core/Event.h"
#include "game/shell/tools/states/State.h"

namespace Core::Tutorial {

/// One step of the tutorial: it says when it starts and when it ends.
class TutorialState : public Tools::States::State {
public:
    Engine::Event<> Launched;
    Engine::Event<> Finished;

protected:
    void OnEnterState() override { Launched.Raise(); }
    void OnExitState() override { Finished.Raise(); }
};

} // namespace Core::Tutorial
