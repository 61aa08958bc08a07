#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/player/Player.h"
#include "game/gameplay/entities/player/PlayerMovement.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/CounterBackpack.h"
#include "game/shell/PlayerMetaStats.h"

#include <memory>

namespace Core::Entities::Player {

/// The hero of the equipping stage. It fights with a copy of the meta stats, so what it buys in the
/// stage never touches them; its shared record carries that copy and its items to the fight. It
/// takes its movement and its items backpack from its own object when created, and may be charged
/// only while it stands still.
class EquippingPlayer final : public Player, public Equipment::IEquipmentBuyer {
public:
    /// The stage has started: the backpack's owner becomes this hero, the movement takes the meta
    /// speed (turning at once) and Stats becomes a fresh copy of the meta fighting stats.
    void Init(const Meta::PlayerMetaStats& metaStats);
    /// Made on the first call from Stats and the bought items, then the same record every time;
    /// items bought later still reach it (the backpack fills the record's own list).
    [[nodiscard]] std::shared_ptr<PlayerSharedData> GetSharedData();
    [[nodiscard]] bool IsInitialised() const { return _initialised; }

    /// True while the hero stands still.
    [[nodiscard]] bool CanBuy() const override;
    [[nodiscard]] Environment::ResourcesBackpack* ResourcesBackpack() const override {
        return _moneyBackpack;
    }
    [[nodiscard]] Equipment::ItemsBackpack* ItemsBackpack() const override { return _itemsBackpack.Get(); }
    [[nodiscard]] ::Core::Entities::Player::PlayerMovement* PlayerMovement() const {
        return _playerMovement.Get();
    }
    /// The money counter shown behind the hero, or null.
    [[nodiscard]] Environment::CounterBackpack* CounterBackpack() const { return _counterBackpack.Get(); }
    void SetCounterBackpack(Environment::CounterBackpack* counter) { _counterBackpack = counter; }
    /// The carried money (what the template's author would pick).
    void SetResourcesBackpack(Environment::ResourcesBackpack* backpack) { _moneyBackpack = backpack; }

protected:
    void Awake() override;

private:
    std::shared_ptr<PlayerSharedData> _sharedData;
    Engine::Ref<Equipment::ItemsBackpack> _itemsBackpack;
    Engine::Ref<::Core::Entities::Player::PlayerMovement> _playerMovement;
    Environment::ResourcesBackpack* _moneyBackpack = nullptr;
    Engine::Ref<Environment::CounterBackpack> _counterBackpack;
    bool _initialised = false;
};

} // namespace Core::Entities::Player
