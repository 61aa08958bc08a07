/*
 * Calls from the game and events of the entity go in as animator triggers, and the clips' own
 * events come back as hits. An attack stores its callback, picks a hand by the parity of the
 * attack counter, overrides the attack clip and sets the trigger; the clip's event later takes the
 * callback and runs it. Weapon changes are delayed: the view's event only marks a hand, and
 * LateUpdate reads the clips from the worn model. Clip swaps have no effect until the Init that
 * takes the view has installed the override controller.
 */
#include "game/gameplay/entities/player/PlayerAnimator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/EquipmentAnimationsOverride.h"
#include "game/gameplay/equipment/ItemModel.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"

namespace Core::Entities {

using Equipment::BodyPart;

void PlayerAnimator::Construct(Engine::DiContainer& container) {
    // The library may be null; Override then does nothing and the controller's present clips go on
    // playing.
    _library = container.TryResolve<Engine::AnimationLibrary>();
}

void PlayerAnimator::Awake() {
    Engine::Animator* animator = EngineAnimator();
    if (animator == nullptr) {
        return;
    }
    // These names must match the events placed in the attack clips, or the stored callbacks are
    // not run.
    _hit = animator->AddEventHandler("OnDamageDealt", *this, [this] { OnDamageDealt(); });
    _rangeHit = animator->AddEventHandler("OnRangeDamageDealt", *this, [this] { OnRangeDamageDealt(); });
}

Engine::Animator* PlayerAnimator::EngineAnimator() const {
    // The cast gives null for a missing animator or one of another kind, which is why the callers
    // test the result.
    return dynamic_cast<Engine::Animator*>(Animator());
}

void PlayerAnimator::Init(Entity& entity) {
    _died = entity.Died().Subscribe([this](Entity&) {
        if (Engine::Animator* animator = EngineAnimator()) {
            animator->SetTrigger("Death");
        }
    });
    _damaged = entity.DamageApplied().Subscribe([this](const AppliedDamage&) {
        if (Engine::Animator* animator = EngineAnimator()) {
            animator->SetTrigger("TakeHit");
        }
    });
}

void PlayerAnimator::Init(Equipment::ItemsBackpackView& itemsBackpackView) {
    _itemsBackpackView = &itemsBackpackView;
    if (Engine::Animator* animator = EngineAnimator();
        animator != nullptr && animator->Controller() != nullptr) {
        // The inner pointer is built with an empty owner, so it points at the animator's
        // controller without owning it. That controller is not deleted through it and has to
        // outlive the override.
        _overrideController = std::make_shared<Engine::AnimatorOverrideController>(
            std::shared_ptr<const Engine::AnimatorController>(
                std::shared_ptr<const Engine::AnimatorController>{}, animator->Controller()));
        animator->SetOverrideController(_overrideController);
    }
    _weaponEquipped = itemsBackpackView.WeaponEquipped().Subscribe(
        [this](BodyPart hand, const Equipment::EquipmentItemData& data) { OnWeaponEquipped(hand, data); });
}

// The reference points into the worn model's component or into this object, so use it at once and
// don't keep it past a weapon change.
const Equipment::WeaponAnimations& PlayerAnimator::SetOf(BodyPart hand, bool* own) const {
    const Equipment::ItemsBackpackView* view = _itemsBackpackView.Get();
    const Equipment::ItemModel* model = view != nullptr ? view->TryGetItem(hand) : nullptr;
    const auto* animations =
        model != nullptr ? model->GetComponent<Equipment::EquipmentAnimationsOverride>() : nullptr;
    if (own != nullptr) {
        *own = animations != nullptr;
    }
    return animations != nullptr ? animations->WeaponAnimations() : _weaponAnimations;
}

void PlayerAnimator::Override(const char* dummy, const std::string& clip) {
    // A name that is empty or not found leaves the dummy's present clip in place; it does not
    // clear it.
    if (!_overrideController || _library == nullptr || clip.empty()) {
        return;
    }
    if (auto found = _library->Clip(clip)) {
        _overrideController->SetOverride(dummy, std::move(found));
    }
}

void PlayerAnimator::OnWeaponEquipped(BodyPart hand, const Equipment::EquipmentItemData&) {
    // The view announces the weapon before it puts the model in the hand: the clips are read from
    // the model at the end of the frame.
    (hand == BodyPart::LeftHandWeapon ? _leftPending : _rightPending) = true;
}

void PlayerAnimator::LateUpdate() {
    for (BodyPart hand : {BodyPart::LeftHandWeapon, BodyPart::RightHandWeapon}) {
        bool& pending = hand == BodyPart::LeftHandWeapon ? _leftPending : _rightPending;
        // Several weapons put in one hand within a frame lead to a single swap, read from the
        // model worn at the end.
        if (pending) {
            pending = false;
            ApplyHand(hand);
        }
    }
}

// For a bare hand the idle and run clips are still swapped, to the bare-hands set, although the
// layer's weight becomes 0.
void PlayerAnimator::ApplyHand(BodyPart hand) {
    bool own = false;
    const Equipment::WeaponAnimations& set = SetOf(hand, &own);
    const bool left = hand == BodyPart::LeftHandWeapon;
    Override(left ? IdleLeftDummy : IdleRightDummy, set.idle);
    Override(left ? RunLeftDummy : RunRightDummy, set.run);
    if (Engine::Animator* animator = EngineAnimator()) {
        // A weapon without clips of its own leaves its hand's layer off.
        animator->SetLayerWeight(left ? LeftHandLayer : RightHandLayer, own ? 1.0f : 0.0f);
    }
}

void PlayerAnimator::SetSpeed(float speed) {
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetFloat("Speed", speed);
    }
}

void PlayerAnimator::PlayAttack(std::function<void()> damageDealt) {
    // Both slots receive the callback because the clip decides whether the melee or the ranged
    // event fires. The first takes a copy so that the second can take the original by move.
    _damageDealt = damageDealt;
    _rangeDamageDealt = std::move(damageDealt);
    // Raised before the hand is chosen: the first attack counts as 1 and goes right, the second as
    // 2 and goes left.
    ++_animationCounter;
    const bool right = _animationCounter % 2 == 1;
    const Equipment::WeaponAnimations& set =
        SetOf(right ? BodyPart::RightHandWeapon : BodyPart::LeftHandWeapon);
    // The clip goes in before the trigger, so the attack state starts with this hand's clip.
    Override(AttackDummy, right ? set.rightHandAttack : set.leftHandAttack);
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetTrigger("Attack");
    }
}

void PlayerAnimator::InterruptAttack() {
    _damageDealt = nullptr;
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetTrigger("ToIdle");
    }
}

void PlayerAnimator::Revive() {
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetTrigger("Revive");
    }
}

void PlayerAnimator::OnDamageDealt() {
    // The slot is emptied before the call, so a repeated event does nothing, and a callback that
    // starts a new attack does not get its fresh callback wiped.
    if (auto hit = std::exchange(_damageDealt, nullptr)) {
        hit();
    }
}

void PlayerAnimator::OnRangeDamageDealt() {
    // Taken before it is called, as for the melee hit, but from its own slot.
    if (auto hit = std::exchange(_rangeDamageDealt, nullptr)) {
        hit();
    }
}

Configs::Equipment::WeaponType PlayerAnimator::GetCurrentWeaponType() const {
    const Equipment::ItemsBackpackView* view = _itemsBackpackView.Get();
    if (view == nullptr) {
        return Configs::Equipment::WeaponType::None;
    }
    // The counter holds the attacks already started: after three it points to the right hand,
    // after two to the left. Before the first attack it is 0, which reads the left hand.
    const BodyPart hand = _animationCounter % 2 == 1 ? BodyPart::RightHandWeapon : BodyPart::LeftHandWeapon;
    auto found = view->HandWeapons().find(hand);
    return found != view->HandWeapons().end() ? found->second : Configs::Equipment::WeaponType::None;
}

void PlayerAnimator::OnDestroy() {
    _died.Reset();
    _weaponEquipped.Reset();
}

} // namespace Core::Entities
