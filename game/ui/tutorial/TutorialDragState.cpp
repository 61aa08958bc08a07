/*
 * Builds an endless tween sequence that carries the hand from point to point. SetPath has to
 * supply the hand and points before Play, which reads their local positions once; points moved
 * later take effect at the next Play.
 */
#include "game/ui/tutorial/TutorialDragState.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Tutorial {

void TutorialDragState::SetPath(std::vector<Engine::Transform*> points, Engine::Transform* objectToMove) {
    _points.clear();
    for (Engine::Transform* point : points) {
        _points.emplace_back(point);
    }
    _objectToMove = objectToMove;
}

void TutorialDragState::Play() {
    _path.Kill();
    Engine::Transform* hand = _objectToMove.Get();
    std::vector<Engine::Vector3> path;
    for (const auto& point : _points) {
        if (Engine::Transform* transform = point.Get()) {
            path.push_back(transform->LocalPosition());
        }
    }
    if (hand == nullptr || path.size() < 2) {
        return;
    }
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        length += (path[i] - path[i - 1]).Magnitude();
    }
    // Points that all coincide would make the division below 0 / 0.
    if (length <= 0.0f) {
        return;
    }
    hand->SetLocalPosition(path.front());
    _path = Engine::Tweens::NewSequence();
    for (size_t i = 1; i < path.size(); ++i) {
        // Time is shared out by distance, which keeps the speed even: legs of 100 and 300 units
        // get 0.625 s and 1.875 s of the 2.5 s.
        const float seconds = _moveTime * (path[i] - path[i - 1]).Magnitude() / length;
        _path.Append(Engine::Tweens::LocalMove(hand, path[i], seconds).SetEase(Engine::Ease::Linear));
    }
    _path.SetLoops(-1).SetTarget(this);
}

void TutorialDragState::OnDisable() {
    _path.Kill();
    TutorialState::OnDisable();
}

} // namespace UI::Tutorial
