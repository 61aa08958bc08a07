#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/ui/tutorial/TutorialState.h"

#include <vector>

namespace UI::Tutorial {

/// "Move the stick": a hand that runs along a path of points, at an even speed, round and round.
class TutorialDragState final : public TutorialState {
public:
    /// Starts the hand from the first point; a second call starts it again.
    void Play() override;

    [[nodiscard]] bool IsMoving() const { return _path.IsActive(); }
    [[nodiscard]] float MoveTime() const { return _moveTime; }

    // Authoring: the path's points and the hand, both under the same parent.
    void SetPath(std::vector<Engine::Transform*> points, Engine::Transform* objectToMove);

protected:
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Ref<Engine::Transform> _objectToMove;
    float _moveTime = 2.5f;
    Engine::Sequence _path;
};

} // namespace UI::Tutorial
