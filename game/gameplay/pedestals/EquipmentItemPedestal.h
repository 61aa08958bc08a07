#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/pedestals/BackpackCounterTrigger.h"
#include "game/gameplay/pedestals/BuyPoint.h"
#include "game/gameplay/pedestals/EquipmentItemEffects.h"
#include "game/gameplay/pedestals/EquipmentItemPedestalView.h"
#include "game/gameplay/pedestals/RequirementOpenPedestal.h"
#include "game/gameplay/sellers/IEquipmentItemSeller.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/tools/IPauseHandler.h"

#include <memory>

namespace Core::Configs::Equipment {
class EquipmentItemConfig;
}

namespace Core::Environment {

/// A pedestal offering one item, with its buy point in front. A buyer standing still on the buy
/// point pays through the pedestal's seller: the fill grows, the remaining price counts down, the
/// item swells and the hero's money counter hides. When paid, the buyer wears the item, the buy
/// point, item and effects hide and BuyCompleted is raised once. A reward pedestal uses its ad buy
/// point instead. A locked pedestal (below its requirement level) hides its price, inscription and
/// item and shows "LVL n".
///
/// The template sets every part and the configurations; the pedestal sets itself up when it wakes
/// (item record, buy point, seller, texts, effects), the platform calls Init with the level number,
/// and generated levels call Reinit. The item's configuration is never changed: the record keeps
/// the normalised stats, and the texts read the record.
class EquipmentItemPedestal : public Engine::Component, public Pause::IPauseHandler {
public:
    /// Raised once, when the item is sold, with the stat texts to show.
    Engine::Event<EquipmentItemPedestal*, TextEquipmentItemView*> BuyCompleted;

    /// What the template sets. `adsBuyPoint` may be null on a pedestal that is not a reward one.
    void SetConfig(const Configs::Equipment::EquipmentItemConfig* config) { _config = config; }
    void SetParts(EquipmentItemPedestalView* view, BuyPoint* buyPoint, BuyPoint* adsBuyPoint,
                  RequirementOpenPedestal* requirement, EquipmentItemEffects* effects);
    void SetSellerConfig(Configs::Environment::PedestalSellerConfig config) {
        _pedestalSellerConfig = std::move(config);
    }
    void SetRewardPedestal(bool reward) { _isRewardPedestal = reward; }

    /// The level number decides whether the pedestal is open and whether the item is new.
    void Init(int currentLevel);
    /// A generated level's item, requirement and price; a new seller replaces the old one. The model
    /// on the pedestal stays.
    void Reinit(Equipment::EquipmentItemData data, int requirementLevel, int currentLevel);
    void SetPause(bool pause) override;

    [[nodiscard]] const Equipment::EquipmentItemData& EquipmentItemData() const { return _equipmentItemData; }
    /// Where the money buy point stands (also on a reward pedestal).
    [[nodiscard]] Engine::Vector3 BuyingPosition() const;
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] int RequirementLevel() const;
    [[nodiscard]] bool IsRewardPedestal() const { return _isRewardPedestal; }
    [[nodiscard]] bool IsSold() const { return _isSold; }
    /// The item's price when the seller was made.
    [[nodiscard]] int Price() const { return _price; }
    /// The price the buy point shows.
    [[nodiscard]] int RemainingPrice() const;
    [[nodiscard]] BuyPoint* ActiveBuyPoint() const { return _activeBuyPoint.Get(); }
    [[nodiscard]] EquipmentItemPedestalView* View() const { return _view.Get(); }
    [[nodiscard]] EquipmentItemEffects* Effects() const { return _effects.Get(); }
    [[nodiscard]] Sellers::IEquipmentItemSeller* Seller() const { return _equipmentItemSeller.get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateSeller();
    void DisposeSeller();
    void Subscribe();
    void ApplyEffects(int currentLevel);
    void OnProgress(int remainingPrice);
    void OnCompleted(Equipment::IEquipmentBuyer* buyer);

    const Configs::Equipment::EquipmentItemConfig* _config = nullptr;
    Engine::Ref<EquipmentItemPedestalView> _view;
    Engine::Ref<BuyPoint> _buyPoint;
    Engine::Ref<BuyPoint> _adsBuyPoint;
    Engine::Ref<BuyPoint> _activeBuyPoint;
    Engine::Ref<RequirementOpenPedestal> _requirementOpenPedestal;
    Engine::Ref<EquipmentItemEffects> _effects;
    Configs::Environment::PedestalSellerConfig _pedestalSellerConfig;
    bool _isRewardPedestal = false;

    Equipment::EquipmentItemData _equipmentItemData;
    std::unique_ptr<Sellers::IEquipmentItemSeller> _equipmentItemSeller;
    std::unique_ptr<BackpackCounterTrigger> _backpackCounterTrigger;
    Engine::SubscriptionBag _sellerSubscriptions;
    bool _isSold = false;
    int _price = 0;
};

} // namespace Core::Environment
