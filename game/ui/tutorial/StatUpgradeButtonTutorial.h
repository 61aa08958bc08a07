#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace UI::Tutorial {

/// Lets a stat button be drawn and tapped above the stat-upgrade tutorial's dimmed menu: its own
/// canvas, sorted `order` above the menu's, with its own raycaster. Order 0 puts it back among
/// the menu's items, under the dimming.
class StatUpgradeButtonTutorial final : public Engine::Component {
public:
    static constexpr int LiftedOrder = 20;

    /// Adds the canvas and the raycaster (once).
    void Init();
    void Show() { SetOrder(LiftedOrder); }
    void Hide() { SetOrder(0); }
    void SetOrder(int order);

    [[nodiscard]] int Order() const { return _order; }
    /// Where the hand points: the button itself unless set.
    [[nodiscard]] Engine::Transform* HandTransform() const;
    void SetHandTransform(Engine::Transform* transform) { _handTransform = transform; }
    [[nodiscard]] Engine::Canvas* OwnCanvas() const { return _canvas.Get(); }

private:
    Engine::Ref<Engine::Transform> _handTransform;
    Engine::Ref<Engine::Canvas> _canvas;
    int _order = 0;
};

} // namespace UI::Tutorial
