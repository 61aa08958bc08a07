/*
 * Presents several platform parts as one platform. Calls meant for the active part look it up
 * through SubPlatform each time, so a new index takes effect on the next call, while Init and
 * SetPause walk the whole list. The parts must be set before Init, since it reaches only those in
 * the list at that moment.
 */
#include "game/gameplay/platforms/MultiEquippingPlatform.h"

namespace Core::Environment {

void MultiEquippingPlatform::SetSubPlatforms(std::vector<EquippingPlatformBase*> subPlatforms) {
    _subPlatforms.assign(subPlatforms.begin(), subPlatforms.end());
}

EquippingPlatformBase* MultiEquippingPlatform::SubPlatform() const {
    // With three parts, indices 0 to 2 are accepted, and -1 or 3 give null. An accepted index can
    // still give null when its reference is empty.
    if (_activeSubPlatform < 0 || _activeSubPlatform >= static_cast<int>(_subPlatforms.size())) {
        return nullptr;
    }
    return _subPlatforms[static_cast<size_t>(_activeSubPlatform)].Get();
}

BossBehindDoorSpawnArea* MultiEquippingPlatform::BossBehindDoorSpawnArea() const {
    EquippingPlatformBase* active = SubPlatform();
    return active != nullptr ? active->BossBehindDoorSpawnArea() : nullptr;
}

AIPlayersSpawnArea* MultiEquippingPlatform::AIPlayersSpawnArea() const {
    EquippingPlatformBase* active = SubPlatform();
    return active != nullptr ? active->AIPlayersSpawnArea() : nullptr;
}

PlayerSpawnArea* MultiEquippingPlatform::PlayerSpawnArea() const {
    EquippingPlatformBase* active = SubPlatform();
    return active != nullptr ? active->PlayerSpawnArea() : nullptr;
}

void MultiEquippingPlatform::Init(CollectableMoneyPool& moneyPool,
                                  Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
    for (const Engine::Ref<EquippingPlatformBase>& part : _subPlatforms) {
        // An empty reference is skipped, so one lost part doesn't stop the others from being set
        // up.
        if (part) {
            part->Init(moneyPool, gameLevelsManager);
        }
    }
}

void MultiEquippingPlatform::StartStage() {
    // Choosing another part later doesn't start it; StartStage has to be called again after the
    // index changes.
    if (EquippingPlatformBase* active = SubPlatform()) {
        active->StartStage();
    }
}

void MultiEquippingPlatform::SetPause(bool pause) {
    for (const Engine::Ref<EquippingPlatformBase>& part : _subPlatforms) {
        if (part) {
            part->SetPause(pause);
        }
    }
}

void MultiEquippingPlatform::SetActiveSubPlatformIndex(int index, bool /*unlockImmediate*/) {
    // Stored unchecked because SubPlatform tests the range on each read, which also lets the index
    // be set before the parts are. The unlock flag has no effect here; an override may use it.
    _activeSubPlatform = index;
}

} // namespace Core::Environment
