/*
 * Entering the state either hands over to booster collection or fixes a plan: a queue of pedestals
 * and the sum of money at which to go shopping. Each update then steers toward the nearest coin,
 * compares the carried money with that sum and passes the queue to the buying state once it is
 * reached. When the timer runs low, the plan is bypassed for whatever is affordable. The plan is
 * made only in Enter, so Update relies on Enter having run first, while the wanted weapon kind
 * lives on from one plan to the next.
 */
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/entities/enemies/ai/AIEquipmentStageMovement.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateMachine.h"
#include "game/gameplay/entities/enemies/ai/BuyingItemsState.h"
#include "game/gameplay/entities/enemies/ai/CollectingBoostersState.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/tools/Timer.h"

#include <cmath>
#include <limits>

namespace Core::Entities::Enemies {

using Configs::Equipment::WeaponType;
using Environment::EquipmentItemPedestal;

namespace {

// Shared by planning and by fast buying, so both leave out the same pedestals.
bool IsBuyable(const EquipmentItemPedestal& pedestal) {
    return !pedestal.IsSold() && !pedestal.IsRewardPedestal() && pedestal.IsOpen();
}

} // namespace

CollectingMoneyState::CollectingMoneyState(AIMovementStateMachine& stateMachine,
                                           Environment::DefaultEquippingPlatform& platform,
                                           AIEquipmentStageMovement& movement,
                                           const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
                                           Environment::ResourcesBackpack& moneyBackpack,
                                           const Tools::Timer* gameTimer)
    : AIMovementStateBase(stateMachine), _platform(&platform), _movement(&movement),
      _intelligenceSettings(&intelligenceSettings), _moneyBackpack(&moneyBackpack), _gameTimer(gameTimer) {}

void CollectingMoneyState::Enter() {
    // Leaving for the boosters returns before any planning, so the queue and the target of an
    // earlier entry stay as they were.
    if (NeedCollectBooster()) {
        StateMachine->Enter<CollectingBoostersState>();
        return;
    }
    // The target is reckoned from the queue just drawn, so these two lines must keep their order.
    _targetPedestal = DefineQueueTargetPedestals();
    _targetMoney = DefineTargetMoneyCount(_targetPedestal);
}

bool CollectingMoneyState::NeedCollectBooster() const {
    const Environment::DefaultEquippingPlatform* platform = _platform.Get();
    const Boosters::BoostersProvider* boosters = platform != nullptr ? platform->BoostersProvider() : nullptr;
    if (boosters == nullptr || boosters->AllSpawnedBoosters().empty()) {
        return false;
    }
    // The chance is on a percent scale: with a chance of 30, a draw of 12 goes for a booster and a
    // draw of 45 does not.
    return Engine::Random::Range(0.0f, 100.0f) <= _intelligenceSettings->CollectBoosterChance;
}

CollectingMoneyState::PedestalQueue CollectingMoneyState::DefineQueueTargetPedestals() {
    PedestalQueue queue;
    const int count = _intelligenceSettings->ChoiceManyItemsToByChance.GetValue();
    // Nothing is reserved while the plan is drawn, so a pedestal picked twice also counts twice in
    // the target sum. A count of zero or less gives an empty queue.
    for (int i = 0; i < count; ++i) {
        if (EquipmentItemPedestal* pedestal = DefineTargetPedestal()) {
            queue.push_back(pedestal);
        }
    }
    return queue;
}

EquipmentItemPedestal* CollectingMoneyState::DefineTargetPedestal() {
    const Tools::FloatRange band = _intelligenceSettings->ChoiceItemsByPriceChances.GetValue();
    std::vector<EquipmentItemPedestal*> wanted;
    std::vector<EquipmentItemPedestal*> others;
    const Environment::DefaultEquippingPlatform* platform = _platform.Get();
    if (platform == nullptr) {
        return nullptr;
    }
    for (EquipmentItemPedestal* pedestal : platform->EquipmentItemPedestals()) {
        if (!IsBuyable(*pedestal)) {
            continue;
        }
        if (band.InRange(static_cast<float>(pedestal->Price())) &&
            pedestal->EquipmentItemData().WeaponType() == _requireWeaponType) {
            wanted.push_back(pedestal);
        } else {
            // A buyable pedestal lands here when its price or its kind misses, so the fallback
            // below may still match one of the two, but not both.
            others.push_back(pedestal);
        }
    }
    if (!wanted.empty()) {
        EquipmentItemPedestal* chosen =
            wanted[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(wanted.size())))];
        // Armour, then a melee weapon, then armour again; a ranged weapon is never wanted.
        _requireWeaponType = _requireWeaponType == WeaponType::None ? WeaponType::Melee : WeaponType::None;
        return chosen;
    }
    // Reaching this point leaves _requireWeaponType unchanged, so the next call looks for the same
    // kind again.
    if (others.empty()) {
        return nullptr;
    }
    EquipmentItemPedestal* cheapest = others.front();
    for (EquipmentItemPedestal* pedestal : others) {
        // The strict comparison keeps the earlier pedestal on a tie: prices 50, 30, 30 give the
        // first 30.
        if (pedestal->Price() < cheapest->Price()) {
            cheapest = pedestal;
        }
    }
    return cheapest;
}

int CollectingMoneyState::DefineTargetMoneyCount(const PedestalQueue& queue) const {
    // With nothing to buy, the largest int keeps the rival collecting instead of entering the
    // buying state with an empty queue.
    if (queue.empty()) {
        return std::numeric_limits<int>::max();
    }
    return TargetMoneyFor(queue, _intelligenceSettings->CalculationMoneyMistakeChances.GetValue());
}

// Prices 100 and 251 with a factor of 0.75 give 263.25, so the target is 263. A factor below 1
// sends the rival shopping before it can pay for the whole plan, and one above 1 keeps it
// collecting longer.
int CollectingMoneyState::TargetMoneyFor(const PedestalQueue& queue, float factor) {
    if (queue.empty()) {
        return std::numeric_limits<int>::max();
    }
    // Summed wide: many dear pedestals must not wrap around to a small or negative target.
    long long sum = 0;
    for (const EquipmentItemPedestal* pedestal : queue) {
        sum += pedestal->Price();
    }
    const float target = static_cast<float>(sum) * factor;
    // NaN fails every ordered comparison and would slip past both range checks into the cast, so
    // it is tested by name. A target of 0 is met at the next update, even with no money.
    if (std::isnan(target) || target <= 0.0f) {
        return 0;
    }
    // The largest int is not a float: anything from 2^31 on would not convert.
    if (target >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(target);
}

std::vector<EquipmentItemPedestal*> CollectingMoneyState::AffordablePedestals(int money) const {
    std::vector<EquipmentItemPedestal*> affordable;
    const Environment::DefaultEquippingPlatform* platform = _platform.Get();
    if (platform == nullptr) {
        return affordable;
    }
    for (EquipmentItemPedestal* pedestal : platform->EquipmentItemPedestals()) {
        // Each price is held against the full sum on its own, so the list may cost more than the
        // rival carries: with 100 in hand, two pedestals at 80 are both listed.
        if (IsBuyable(*pedestal) && pedestal->Price() <= money) {
            affordable.push_back(pedestal);
        }
    }
    return affordable;
}

Engine::Vector3 CollectingMoneyState::GetMoveTarget() const {
    const Environment::DefaultEquippingPlatform* platform = _platform.Get();
    const Environment::MoneySpawnPointsAggregator* points =
        platform != nullptr ? platform->MoneySpawnPoints() : nullptr;
    if (points == nullptr) {
        return Engine::Vector3();
    }
    const Engine::Vector3 from = _movement->GetTransform()->Position();
    const Environment::MoneySpawnPoint* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Environment::MoneySpawnPoint* point : points->SpawnPoints()) {
        if (!point->IsSpawnedMoney()) {
            continue;
        }
        // Squared distances sort the points in the same order as true ones, so no square root is
        // needed.
        const float distance = (point->GetTransform()->Position() - from).SqrMagnitude();
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest != nullptr ? nearest->GetTransform()->Position() : Engine::Vector3();
}

void CollectingMoneyState::Update() {
    const Environment::ResourcesBackpack* backpack = _moneyBackpack.Get();
    // A missing backpack counts as no money, which still meets a target of 0.
    const int money = backpack != nullptr ? backpack->MoneyCount() : 0;
    // With a limit of 5 seconds, a timer value of 4.2 takes this branch and 6 does not. Without a
    // timer there is no fast buying.
    if (_gameTimer != nullptr &&
        _gameTimer->CurrentTime.Value() <= _intelligenceSettings->FastBuyingFromTimerSeconds) {
        std::vector<EquipmentItemPedestal*> affordable = AffordablePedestals(money);
        if (!affordable.empty()) {
            // The affordable pedestals go out in a queue of their own and _targetPedestal is left
            // alone. The return matters: without it the code below would still steer, and could
            // enter the buying state a second time.
            StateMachine->Enter<BuyingItemsState>(PedestalQueue(affordable.begin(), affordable.end()));
            return;
        }
    }
    // The order to move comes before the money check, so it is given even on the update that
    // leaves for buying.
    _movement->MoveTo(GetMoveTarget());
    if (money >= _targetMoney) {
        StateMachine->Enter<BuyingItemsState>(_targetPedestal);
    }
}

} // namespace Core::Entities::Enemies
