/*
 * Builds and drives the parts that fill and empty one buyer's coin stack. Init hands the same
 * count and stack to two collectors and a dropper: the collectors add to them, the dropper takes
 * from them. Update then moves the flights of both collectors, unless collecting is locked. Before
 * Init those parts are null, so sweeps do nothing and payments are refused.
 */
#include "game/gameplay/money/ResourcesBackpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/money/AdditionResourcesCalculator.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/gameplay/money/CurveResourcesMoveCollectService.h"
#include "game/gameplay/money/LerpResourcesMoveCollectService.h"
#include "game/gameplay/money/ResourcesDropper.h"

namespace Core::Environment {

namespace {
constexpr const char* PlayerTag = "Player";
}

ResourcesBackpack::ResourcesBackpack() = default;
ResourcesBackpack::~ResourcesBackpack() = default;

// One event shared by all backpacks, created on the first call.
Engine::Event<>& ResourcesBackpack::CollectionSoundRequested() {
    static Engine::Event<> requested;
    return requested;
}

void ResourcesBackpack::SetResourcesTrigger(CollectableResourcesTrigger* trigger) {
    _resourcesTrigger = trigger;
}

float ResourcesBackpack::CollectionRadius() const {
    const CollectableResourcesTrigger* trigger = _resourcesTrigger.Get();
    return trigger != nullptr ? trigger->Radius() : 0.0f;
}

void ResourcesBackpack::Init(Entities::Entity* entity,
                             std::shared_ptr<Entities::ResourceEarningStat> resourceEarningStat) {
    // The previous trigger collector is disposed before a new one is built over the same trigger,
    // so two never serve it together.
    if (_lerpResourcesMoveCollectService) {
        _lerpResourcesMoveCollectService->Dispose();
    }
    _resourcesCount.SetValue(0);
    _additionMoneyCalculator =
        resourceEarningStat ? std::make_unique<AdditionResourcesCalculator>(resourceEarningStat) : nullptr;

    // The collectors get raw pointers into this object. The calculator is declared before them in
    // the class, so it is destroyed after them.
    DataForCollectResources data;
    data.Parent = GetTransform();
    data.ResourcesStack = &_resourcesStack;
    data.AdditionResourcesCalculator = _additionMoneyCalculator.get();
    data.ElementFlyingSpeed = _elementFlyingSpeed;
    data.ElementDistance = _elementsDistance;
    data.MaxStackResources = _maxCountStackResources;
    data.ResourcesCount = &_resourcesCount;

    // A backpack without an entity counts as not the player's.
    bool isPlayer = entity != nullptr && entity->GetGameObject()->Tag() == PlayerTag;
    _lerpResourcesMoveCollectService =
        std::make_unique<LerpResourcesMoveCollectService>(data, _resourcesTrigger.Get(), isPlayer);
    // Turns frames into seconds: 20 frames at 0.02 s each give 0.4 s. Later changes in frame rate
    // do not alter it.
    float delay = Engine::Time::DeltaTime() * static_cast<float>(_delayMagnetMove);
    _curveResourcesMoveCollectService =
        std::make_unique<CurveResourcesMoveCollectService>(data, _animationCurveMagnetMoney, delay, isPlayer);
    _isLockCollecting = false;
    // The stat is moved only here, its last use; the calculator above was built from it first.
    _resourcesDropper = std::make_unique<ResourcesDropper>(
        _resourcesCount, _resourcesStack, _elementsDropDuration, std::move(resourceEarningStat));
}

void ResourcesBackpack::MagneOverlapInRadius(float radius, int overlapSize) {
    if (_curveResourcesMoveCollectService) {
        _curveResourcesMoveCollectService->CollectableMoneyInRadius(radius, overlapSize);
    }
}

bool ResourcesBackpack::TryDropMoneyTo(int count, Engine::Vector3 toPosition) {
    return _resourcesDropper && _resourcesDropper->TryDropResourcesTo(count, toPosition);
}

void ResourcesBackpack::Update() {
    if (_isLockCollecting) {
        return;
    }
    if (_lerpResourcesMoveCollectService) {
        _lerpResourcesMoveCollectService->Update();
    }
    if (_curveResourcesMoveCollectService) {
        _curveResourcesMoveCollectService->Update();
    }
}

void ResourcesBackpack::OnDestroy() {
    if (_lerpResourcesMoveCollectService) {
        _lerpResourcesMoveCollectService->Dispose();
    }
}

} // namespace Core::Environment
