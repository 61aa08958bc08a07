#pragma once

#include "engine/core/Event.h"

namespace UI::Input {

/// A tap area: Clicked is raised on each touch.
class IClickNotifier {
public:
    virtual ~IClickNotifier() = default;
    [[nodiscard]] virtual Engine::Event<>& Clicked() = 0;
};

} // namespace UI::Input
