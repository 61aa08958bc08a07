#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/data/NotifiedProperty.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/gameplay/money/ResourcesStack.h"

#include <memory>

namespace Core::Entities {
class Entity;
}

namespace Core::Environment {

class AdditionResourcesCalculator;
class CurveResourcesMoveCollectService;
class LerpResourcesMoveCollectService;
class ResourcesDropper;

/// The money a buyer has collected on this stage, shown as a stack of coins on its back. Money is
/// counted in ResourcesCount; the coins are the collected pick-ups themselves, parked under this
/// object. Pick-ups entering the pick-up sphere fly straight into the stack; a magnet sweep
/// (MagneOverlapInRadius) takes a wider radius and flies them in one after another. The earning
/// stat adds extra money per coin; TryDropMoneyTo pays money out and flies the matching coins.
/// The run's Wallet is never touched.
///
/// Created locked: the owner's initialisation calls Init, which unlocks it. While
/// IsLockCollecting is set pick-ups are still taken and counted, but their flights wait in the air.
///
/// Usage, on the buyer's template and at the start of the stage:
/// ```
/// auto* backpack = back->AddComponent<ResourcesBackpack>();
/// backpack->SetResourcesTrigger(sphereObject->AddComponent<CollectableResourcesTrigger>());
/// backpack->Init(player, stats.MoneyEarning);
/// if (backpack->TryDropMoneyTo(price, pedestal->Position())) { ... }
/// ```
class ResourcesBackpack : public Engine::Component {
public:
    ResourcesBackpack();
    ~ResourcesBackpack() override;

    /// Raised when a player's backpack collects (its owner's object is tagged "Player"): the sound
    /// manager plays the money-collection sound.
    [[nodiscard]] static Engine::Event<>& CollectionSoundRequested();

    /// Starts the stage's collecting: the count back to 0, the collectors and the dropper built
    /// over `resourceEarningStat` (extra money and coin share; none means neither), and unlocked.
    /// The magnet's stagger is fixed now from this frame's time. Calling it again starts over.
    void Init(Entities::Entity* entity, std::shared_ptr<Entities::ResourceEarningStat> resourceEarningStat);

    /// One magnet sweep: up to `overlapSize` pick-ups within `radius` of the backpack.
    void MagneOverlapInRadius(float radius, int overlapSize);
    /// Pays `count` toward `toPosition` (world); false, with nothing changed, when the money does
    /// not cover it. With no money left the leftover coins fly there and the answer is false.
    [[nodiscard]] bool TryDropMoneyTo(int count, Engine::Vector3 toPosition);

    /// The money carried; 0 before Init.
    [[nodiscard]] int MoneyCount() const { return _resourcesCount.Value(); }
    /// The observable money count; it reports every change.
    [[nodiscard]] Orvelle::Core::NotifiedProperty<int>& ResourcesCount() { return _resourcesCount; }
    /// The pick-up sphere's radius; 0 without a sphere.
    [[nodiscard]] float CollectionRadius() const;
    /// The coins on the back, bottom first.
    [[nodiscard]] const ResourcesStack& Stack() const { return _resourcesStack; }

    [[nodiscard]] bool IsLockCollecting() const { return _isLockCollecting; }
    void SetLockCollecting(bool locked) { _isLockCollecting = locked; }

    /// What the template sets. Seconds for the drop; the magnet's stagger window in frames.
    void SetResourcesTrigger(CollectableResourcesTrigger* trigger);
    void SetMagnetCurve(Engine::AnimationCurve curve) { _animationCurveMagnetMoney = std::move(curve); }
    void SetElementsDistance(float distance) { _elementsDistance = distance; }
    void SetElementFlyingSpeed(float speed) { _elementFlyingSpeed = speed; }
    void SetElementsDropDuration(float seconds) { _elementsDropDuration = seconds; }
    void SetMaxCountStackResources(int count) { _maxCountStackResources = count; }
    void SetDelayMagnetMove(int frames) { _delayMagnetMove = frames; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<CollectableResourcesTrigger> _resourcesTrigger;
    float _elementsDistance = 0.2f;
    float _elementFlyingSpeed = 5.0f;
    float _elementsDropDuration = 1.0f;
    int _maxCountStackResources = 10;
    int _delayMagnetMove = 20;
    Engine::AnimationCurve _animationCurveMagnetMoney;

    ResourcesStack _resourcesStack;
    Orvelle::Core::NotifiedProperty<int> _resourcesCount;
    std::unique_ptr<AdditionResourcesCalculator> _additionMoneyCalculator;
    std::unique_ptr<LerpResourcesMoveCollectService> _lerpResourcesMoveCollectService;
    std::unique_ptr<CurveResourcesMoveCollectService> _curveResourcesMoveCollectService;
    std::unique_ptr<ResourcesDropper> _resourcesDropper;
    bool _isLockCollecting = true;
};

} // namespace Core::Environment
