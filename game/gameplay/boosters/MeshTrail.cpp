/*
 * Leaves fading copies of the buyer's rigs behind while a speed-up plays. PlayEffect only resets
 * the state; Update does the work, first returning faded ghosts to the pool, then baking new ones
 * when the interval is over. Each ghost is in one of two lists, _pool while inactive or
 * _listCachedPool while fading, and moves between them through TakeGhost and Release. Ghosts still
 * fade and return after the trail has stopped.
 */
#include "game/gameplay/boosters/MeshTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rig/Rig.h"

#include <algorithm>

namespace Core::Boosters {

namespace {
constexpr int PrefilledGhosts = 8;
}

void MeshTrail::Awake() {
    mat.SetFloat(_shaderVarRef, 0.6f);
    for (int i = 0; i < PrefilledGhosts; ++i) {
        Engine::RigGhost* ghost = Engine::RigGhost::Create("MeshTrailGhost");
        ghost->GetGameObject()->SetActive(false);
        _pool.emplace_back(ghost);
    }
}

void MeshTrail::PlayEffect(float time) {
    isTrailActive = true;
    _activeTime = time;
    // Zero makes the next Update bake at once, and the cleared cache lets that first bake happen
    // even if the buyer stands still.
    _untilNextBake = 0.0f;
    _hasCachedPosition = false;
}

Engine::Vector3 MeshTrail::CurrentPosition() const {
    const Engine::Transform* from = positionToSpawn.Get();
    return from != nullptr ? from->Position() : GetTransform()->Position();
}

void MeshTrail::Update() {
    // Faded ghosts go back to the pool.
    for (size_t i = _listCachedPool.size(); i-- > 0;) {
        Engine::RigGhost* ghost = _listCachedPool[i].Get();
        if (ghost == nullptr || !ghost->IsFading()) {
            _listCachedPool.erase(_listCachedPool.begin() + static_cast<std::ptrdiff_t>(i));
            if (ghost != nullptr) {
                Release(ghost);
            }
        }
    }
    if (!isTrailActive) {
        return;
    }
    _untilNextBake -= Engine::Time::DeltaTime();
    if (_untilNextBake > 0.0f) {
        return;
    }
    if (_activeTime <= 0.0f) {
        isTrailActive = false;
        return;
    }
    // Time is spent in whole intervals, not per frame. With 0.25 seconds and a rate of 0.1,
    // intervals start at 0.25, 0.15 and 0.05; the next check finds a negative rest and ends the
    // trail.
    _activeTime -= _meshRefreshRate;
    const Engine::Vector3 position = CurrentPosition();
    // A squared distance of 1e-10 is 0.00001 units, so a buyer at rest does not stack ghosts on
    // one spot.
    if (!_hasCachedPosition || (position - _cachedPosition).SqrMagnitude() >= 1e-10f) {
        Bake();
    }
    _cachedPosition = position;
    _hasCachedPosition = true;
    // Added rather than assigned, so lateness carries over: at -0.02 the next wait is 0.08.
    _untilNextBake += _meshRefreshRate;
}

void MeshTrail::Bake() {
    // The rigs shown now: a worn hero model hides the default look.
    for (Engine::Rig* rig : GetGameObject()->GetComponentsInChildren<Engine::Rig>(false)) {
        Engine::RigGhost* ghost = TakeGhost();
        ghost->Capture(*rig, mat, _alphaChange);
        _listCachedPool.emplace_back(ghost);
    }
}

Engine::RigGhost* MeshTrail::TakeGhost() {
    // Refs to destroyed ghosts are discarded on the way; a new ghost is made only once the pool is
    // empty.
    while (!_pool.empty()) {
        Engine::RigGhost* ghost = _pool.back().Get();
        _pool.pop_back();
        if (ghost != nullptr) {
            ghost->GetGameObject()->SetActive(true);
            return ghost;
        }
    }
    return Engine::RigGhost::Create("MeshTrailGhost");
}

void MeshTrail::Release(Engine::RigGhost* ghost) {
    ghost->GetGameObject()->SetActive(false);
    _pool.emplace_back(ghost);
}

void MeshTrail::OnDestroy() {
    isTrailActive = false;
    // Both lists are cleared out, since a ghost may be fading or pooled when the buyer goes.
    for (auto* list : {&_listCachedPool, &_pool}) {
        for (const auto& ghost : *list) {
            if (Engine::RigGhost* live = ghost.Get()) {
                Engine::Object::Destroy(live->GetGameObject());
            }
        }
        list->clear();
    }
}

} // namespace Core::Boosters
