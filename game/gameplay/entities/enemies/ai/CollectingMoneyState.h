#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateBase.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/configs/AIIntelligenceConfig.h"
#include "game/shell/configs/WeaponType.h"

#include <deque>
#include <vector>

namespace Tools {
class Timer;
}

namespace Core::Entities::Enemies {

class AIEquipmentStageMovement;

/// The rival walks to the nearest coin until it carries what its plan of pedestals costs (as it
/// reckons it), or goes for a booster first by chance. In the stage's last seconds it buys whatever
/// it can afford at once.
class CollectingMoneyState final : public AIMovementStateBase {
public:
    using PedestalQueue = std::deque<Environment::EquipmentItemPedestal*>;

    CollectingMoneyState(AIMovementStateMachine& stateMachine,
                         Environment::DefaultEquippingPlatform& platform, AIEquipmentStageMovement& movement,
                         const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
                         Environment::ResourcesBackpack& moneyBackpack, const Tools::Timer* gameTimer);

    /// A booster by chance, else a new plan and the money it needs.
    void Enter() override;
    /// Fast buying, else a step toward the nearest coin, then buying once the money is there.
    void Update() override;

    /// True when a booster lies on the platform and a draw in [0, 100] is within the chance.
    [[nodiscard]] bool NeedCollectBooster() const;
    /// As many pedestals as the intelligence draws, each by DefineTargetPedestal (a pedestal may
    /// come twice; none found leaves a gap).
    [[nodiscard]] PedestalQueue DefineQueueTargetPedestals();
    /// A random one of the buyable pedestals in a drawn price band and of the wanted kind (the kind
    /// then alternates between armour and melee weapons), else the cheapest other buyable one,
    /// else null.
    [[nodiscard]] Environment::EquipmentItemPedestal* DefineTargetPedestal();
    /// The sum of the prices times a drawn mistake factor, truncated; the largest int for an empty
    /// queue, and at most the largest int however large the sum.
    [[nodiscard]] int DefineTargetMoneyCount(const PedestalQueue& queue) const;
    /// The sum of the prices times `factor`, as DefineTargetMoneyCount reckons it.
    [[nodiscard]] static int TargetMoneyFor(const PedestalQueue& queue, float factor);
    /// Buyable pedestals (not sold, not a reward one, open) each priced within `money`, in order.
    [[nodiscard]] std::vector<Environment::EquipmentItemPedestal*> AffordablePedestals(int money) const;
    /// The nearest spawn point holding a coin now, else the world's origin.
    [[nodiscard]] Engine::Vector3 GetMoveTarget() const;

    [[nodiscard]] int TargetMoney() const { return _targetMoney; }
    [[nodiscard]] const PedestalQueue& TargetPedestals() const { return _targetPedestal; }
    [[nodiscard]] Configs::Equipment::WeaponType RequireWeaponType() const { return _requireWeaponType; }

private:
    Engine::Ref<Environment::DefaultEquippingPlatform> _platform;
    AIEquipmentStageMovement* _movement;
    const Configs::Modes::AIIntelligenceSettings* _intelligenceSettings;
    Engine::Ref<Environment::ResourcesBackpack> _moneyBackpack;
    const Tools::Timer* _gameTimer;
    int _targetMoney = 0;
    PedestalQueue _targetPedestal;
    Configs::Equipment::WeaponType _requireWeaponType = Configs::Equipment::WeaponType::None;
};

} // namespace Core::Entities::Enemies
