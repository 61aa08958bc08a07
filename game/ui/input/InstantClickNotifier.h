#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/input/IClickNotifier.h"

namespace UI::Input {

/// The fight HUD's tap area: raises Clicked on every pointer-down on its object (its graphic must
/// take raycasts), with no press-and-release test.
class InstantClickNotifier final : public Engine::Component,
                                   public IClickNotifier,
                                   public Engine::IPointerDownHandler {
public:
    [[nodiscard]] Engine::Event<>& Clicked() override { return _clicked; }
    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    Engine::Event<> _clicked;
};

} // namespace UI::Input
