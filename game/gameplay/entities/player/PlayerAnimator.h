#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/IReviveAnimator.h"
#include "game/gameplay/equipment/BodyPart.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/equipment/WeaponAnimations.h"
#include "game/shell/configs/WeaponType.h"

#include <functional>
#include <memory>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class AnimationLibrary;
} // namespace Engine
namespace Core::Equipment {
class EquipmentItemData;
class ItemsBackpackView;
} // namespace Core::Equipment

namespace Core::Entities {

class Entity;

/// The hero's animator wrapper. Each weapon put in a hand swaps that hand's idle and run clips for
/// the weapon's own (its model's EquipmentAnimationsOverride, else the bare-hands set) and turns that
/// hand's layer on, or off for a weapon without clips of its own. Attacks alternate hands, the right
/// first, each with its hand's attack clip; the clip's hit event lands the attack at most once, and
/// an interrupted attack never lands. Death, damage and revival set their triggers. A weapon's
/// clips are read from its model when the frame that put it in the hand ends.
class PlayerAnimator final : public AnimatorInterlayer, public IReviveAnimator {
public:
    static constexpr int LeftHandLayer = 1;
    static constexpr int RightHandLayer = 2;
    static constexpr const char* AttackDummy = "Dummy_Attack_Animation";
    static constexpr const char* IdleLeftDummy = "Dummy_IdleLeft_Animation";
    static constexpr const char* IdleRightDummy = "Dummy_IdleRight_Animation";
    static constexpr const char* RunLeftDummy = "Dummy_RunLeft_Animation";
    static constexpr const char* RunRightDummy = "Dummy_RunRight_Animation";

    /// The bare-hands clip set (what the template sets).
    void SetWeaponAnimations(Equipment::WeaponAnimations animations) {
        _weaponAnimations = std::move(animations);
    }
    /// Follows `entity`'s death and damage.
    void Init(Entity& entity);
    /// Installs a clip-override controller over the animator's controller and follows the view's
    /// weapons.
    void Init(Equipment::ItemsBackpackView& itemsBackpackView);

    void SetSpeed(float speed) override;
    void PlayAttack(std::function<void()> damageDealt) override;
    void InterruptAttack() override;
    void Revive() override;
    void EnableAnimator(bool isEnable) override { AnimatorInterlayer::EnableAnimator(isEnable); }

    /// True when the next attack is a left-hand one (an even number of attacks so far).
    [[nodiscard]] bool IsLeftHand() const { return _animationCounter % 2 == 0; }
    /// The kind of weapon in the hand of the last attack.
    [[nodiscard]] Configs::Equipment::WeaponType GetCurrentWeaponType() const;
    [[nodiscard]] int AnimationCounter() const { return _animationCounter; }

    /// The clip events: the melee and the ranged hit.
    void OnDamageDealt();
    void OnRangeDamageDealt();

protected:
    void Construct(Engine::DiContainer& container) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Engine::Animator* EngineAnimator() const;
    void OnWeaponEquipped(Equipment::BodyPart hand, const Equipment::EquipmentItemData& data);
    /// The clip set of the model worn in `hand`, else the bare-hands one; whether it is the model's.
    [[nodiscard]] const Equipment::WeaponAnimations& SetOf(Equipment::BodyPart hand,
                                                           bool* own = nullptr) const;
    void Override(const char* dummy, const std::string& clip);
    /// Swaps the hand's idle and run clips and sets its layer's weight.
    void ApplyHand(Equipment::BodyPart hand);

    Equipment::WeaponAnimations _weaponAnimations;
    Engine::Ref<Equipment::ItemsBackpackView> _itemsBackpackView;
    std::shared_ptr<Engine::AnimatorOverrideController> _overrideController;
    const Engine::AnimationLibrary* _library = nullptr;
    std::function<void()> _damageDealt;
    std::function<void()> _rangeDamageDealt;
    int _animationCounter = 0;
    bool _leftPending = false;
    bool _rightPending = false;
    Engine::Subscription _died;
    Engine::Subscription _damaged;
    Engine::Subscription _weaponEquipped;
    Engine::Subscription _hit;
    Engine::Subscription _rangeHit;
};

} // namespace Core::Entities
