/*
 * Collects a platform's parts from its children and passes set-up, stage start and pause on to
 * them. Awake has to run before Init, which works on the references found there, and Init before
 * StartStage, which needs the level manager to launch the boosters. Sales travel from a pedestal's
 * BuyCompleted through a one-shot handler to an event shared by all platforms. Parts that were not
 * found are skipped.
 */
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

#include "engine/core/GameObject.h"
#include "game/shell/levels/GameLevelsManager.h"

namespace Core::Environment {

void DefaultEquippingPlatform::Awake() {
    _playerSpawnArea = Engine::Ref<Environment::PlayerSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::PlayerSpawnArea>(true));
    _aIPlayersSpawnArea = Engine::Ref<Environment::AIPlayersSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::AIPlayersSpawnArea>(true));
    _bossBehindDoorSpawnArea = Engine::Ref<Environment::BossBehindDoorSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::BossBehindDoorSpawnArea>(true));
    _moneySpawnPoints = GetGameObject()->GetComponentInChildren<MoneySpawnPointsAggregator>(true);
    _pedestalsAggregator = GetGameObject()->GetComponentInChildren<EquipmentItemPedestalsAggregator>(true);
    _boostersProvider = GetGameObject()->GetComponentInChildren<Boosters::BoostersProvider>(true);
    for (VelocityBoostEffector* strip :
         GetGameObject()->GetComponentsInChildren<VelocityBoostEffector>(true)) {
        _speedStrips.emplace_back(strip);
    }
}

void DefaultEquippingPlatform::Init(CollectableMoneyPool& moneyPool,
                                    Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
    if (MoneySpawnPointsAggregator* points = _moneySpawnPoints.Get()) {
        points->Init(&moneyPool);
    }
    // The level index counts from 0 and level numbers from 1, so index 4 opens the pedestals that
    // require level 5 or less.
    const int levelNumber = gameLevelsManager.CurrentLevelIndex() + 1;
    if (Boosters::BoostersProvider* boosters = _boostersProvider.Get()) {
        boosters->Init(_moneySpawnPoints.Get(), levelNumber);
    }
    // Used here as clean-up, so that a second Init doesn't announce a sale twice. The call is
    // virtual: in EquippingPlatformWithBossDoor it also clears that class's own sale
    // subscriptions.
    OnDestroy();
    for (EquipmentItemPedestal* pedestal : EquipmentItemPedestals()) {
        pedestal->Init(levelNumber);
        // The handler drops itself when it fires.
        auto subscription = std::make_shared<Engine::Subscription>();
        *subscription = pedestal->BuyCompleted.Subscribe(
            [subscription](EquipmentItemPedestal*, TextEquipmentItemView* textView) {
                subscription->Reset();
                // A sale without a text view is not announced, but it still uses up the
                // subscription.
                if (textView != nullptr) {
                    TextBuyCompleted().Raise(textView->TextParameters(), textView->TextSpawnPointBuyItem());
                }
            });
        // The handler and this list share one subscription, so either the sale or the clean-up can
        // end it, whichever comes first.
        _buyCompleted.push_back(std::move(subscription));
    }
}

void DefaultEquippingPlatform::StartStage() {
    _started = true;
    // The level manager is null until Init, and without it the boosters are not launched, though
    // the stage still counts as started.
    if (Boosters::BoostersProvider* boosters = _boostersProvider.Get();
        boosters != nullptr && _gameLevelsManager) {
        boosters->Init(_moneySpawnPoints.Get(), *_gameLevelsManager);
        boosters->LaunchSpawnBoosters = true;
    }
}

void DefaultEquippingPlatform::OnDestroy() {
    // Clearing the list alone would not do: each handler holds its own pointer to its subscription
    // and would keep it alive, so each one is reset first.
    for (const auto& subscription : _buyCompleted) {
        subscription->Reset();
    }
    _buyCompleted.clear();
}

Engine::Event<const std::string&, Engine::Transform*>& DefaultEquippingPlatform::TextBuyCompleted() {
    // A function-local static gives one event for the whole program, created on first use; a
    // listener therefore hears the sales of every platform and can subscribe before any platform
    // exists.
    static Engine::Event<const std::string&, Engine::Transform*> event;
    return event;
}

std::vector<EquipmentItemPedestal*> DefaultEquippingPlatform::EquipmentItemPedestals() const {
    const EquipmentItemPedestalsAggregator* aggregator = _pedestalsAggregator.Get();
    // A platform without a grid gives an empty list, which lets Init and SetPause loop without a
    // check of their own.
    return aggregator != nullptr ? aggregator->Pedestals() : std::vector<EquipmentItemPedestal*>{};
}

void DefaultEquippingPlatform::SetPause(bool pause) {
    _paused = pause;
    for (EquipmentItemPedestal* pedestal : EquipmentItemPedestals()) {
        pedestal->SetPause(pause);
    }
    if (MoneySpawnPointsAggregator* points = _moneySpawnPoints.Get()) {
        points->SetPause(pause);
    }
    for (VelocityBoostEffector* strip : SpeedStrips()) {
        strip->SetPause(pause);
    }
}

std::vector<VelocityBoostEffector*> DefaultEquippingPlatform::SpeedStrips() const {
    std::vector<VelocityBoostEffector*> strips;
    for (const Engine::Ref<VelocityBoostEffector>& strip : _speedStrips) {
        // References that no longer give an object are left out, so callers can use each returned
        // pointer without a null check.
        if (VelocityBoostEffector* live = strip.Get()) {
            strips.push_back(live);
        }
    }
    return strips;
}

} // namespace Core::Environment
