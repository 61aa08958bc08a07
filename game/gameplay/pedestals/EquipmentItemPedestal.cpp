/*
 * Runs the sale of one item by passing a seller's events on to the buy point, view, effects and
 * money counter. Awake picks the active buy point and builds the seller on its trigger; progress
 * events then update the display until completion hides it and raises BuyCompleted. Init and
 * Reinit apply the level afterwards. The seller can be replaced or its handlers detached while the
 * pedestal lives, so subscriptions are kept apart from the seller itself.
 */
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/sellers/EquipmentItemSellerFactory.h"
#include "game/shell/configs/EquipmentItemConfig.h"

namespace Core::Environment {

void EquipmentItemPedestal::SetParts(EquipmentItemPedestalView* view, BuyPoint* buyPoint,
                                     BuyPoint* adsBuyPoint, RequirementOpenPedestal* requirement,
                                     EquipmentItemEffects* effects) {
    _view = view;
    _buyPoint = buyPoint;
    _adsBuyPoint = adsBuyPoint;
    _requirementOpenPedestal = requirement;
    _effects = effects;
}

void EquipmentItemPedestal::Awake() {
    // Without a configuration the record keeps its default values until Reinit supplies an item.
    if (_config != nullptr) {
        _equipmentItemData = Equipment::EquipmentItemData(*_config);
    }
    for (BuyPoint* point : {_buyPoint.Get(), _adsBuyPoint.Get()}) {
        if (point != nullptr) {
            point->Hide();
        }
    }
    // A reward pedestal with no ad buy point falls back to the money one. Both were hidden above,
    // so just the chosen one ends up visible.
    _activeBuyPoint = _isRewardPedestal && _adsBuyPoint ? _adsBuyPoint : _buyPoint;
    if (BuyPoint* active = _activeBuyPoint.Get()) {
        active->Show();
    }
    CreateSeller();
    _price = _equipmentItemData.Price();
    // Made once for the active trigger and kept through Reinit, which replaces the seller but not
    // the buy point.
    if (BuyPoint* active = _activeBuyPoint.Get(); active != nullptr && active->Trigger() != nullptr) {
        _backpackCounterTrigger = std::make_unique<BackpackCounterTrigger>(*active->Trigger());
        _backpackCounterTrigger->Init();
    }
    if (EquipmentItemPedestalView* view = _view.Get()) {
        view->UpdateView(_equipmentItemData);
        if (_config != nullptr) {
            view->TextView().Init(*_config, _equipmentItemData);
        }
    }
    if (BuyPoint* active = _activeBuyPoint.Get(); active != nullptr && _config != nullptr) {
        active->Init(*_config);
    }
    // This turns the new-item glow and ad mark off, so Init(currentLevel) must come after waking
    // or its choice of effect would be lost.
    if (EquipmentItemEffects* effects = _effects.Get()) {
        effects->Init();
    }
}

void EquipmentItemPedestal::CreateSeller() {
    BuyPoint* active = _activeBuyPoint.Get();
    // With no trigger there is no seller, and so no progress or completion ever reaches this
    // pedestal.
    if (active == nullptr || active->Trigger() == nullptr) {
        return;
    }
    _equipmentItemSeller = Sellers::EquipmentItemSellerFactory(*active->Trigger(), _equipmentItemData,
                                                               _pedestalSellerConfig, _isRewardPedestal)
                               .Create();
    Subscribe();
}

void EquipmentItemPedestal::Subscribe() {
    // Clearing first keeps one handler per event however often this is called; a doubled handler
    // would process each payment twice.
    _sellerSubscriptions.Clear();
    if (!_equipmentItemSeller) {
        return;
    }
    _sellerSubscriptions += _equipmentItemSeller->OnBuyingProcessChanged.Subscribe(
        [this](int remaining) { OnProgress(remaining); });
    _sellerSubscriptions += _equipmentItemSeller->OnCompleted.Subscribe(
        [this](Equipment::IEquipmentBuyer* buyer) { OnCompleted(buyer); });
}

void EquipmentItemPedestal::DisposeSeller() {
    // Handlers go before the seller does, so nothing it might raise while being disposed reaches
    // the pedestal.
    _sellerSubscriptions.Clear();
    if (_equipmentItemSeller) {
        _equipmentItemSeller->Dispose();
        _equipmentItemSeller.reset();
    }
}

void EquipmentItemPedestal::Init(int currentLevel) {
    // The requirement has to learn the level first, because ApplyEffects asks it whether the
    // pedestal is open.
    if (RequirementOpenPedestal* requirement = _requirementOpenPedestal.Get()) {
        requirement->Init(currentLevel);
    }
    ApplyEffects(currentLevel);
}

void EquipmentItemPedestal::ApplyEffects(int currentLevel) {
    EquipmentItemEffects* effects = _effects.Get();
    if (effects == nullptr) {
        return;
    }
    // The order sets the priority: locked hides everything, then the ad mark wins over the
    // new-item glow. An open pedestal with requirement 5 glows at level 5 but not at level 6, and
    // a reward one shows the ad mark at both.
    if (!IsOpen()) {
        effects->Hide();
    } else if (_isRewardPedestal) {
        effects->ShowVFXAds();
    } else if (currentLevel == RequirementLevel()) {
        effects->ShowVFXNew();
    }
}

void EquipmentItemPedestal::Reinit(Equipment::EquipmentItemData data, int requirementLevel,
                                   int currentLevel) {
    // The new record must be stored before CreateSeller, which builds the seller from it; the
    // price, buy point and texts below read it too.
    _equipmentItemData = std::move(data);
    DisposeSeller();
    CreateSeller();
    _price = _equipmentItemData.Price();
    if (RequirementOpenPedestal* requirement = _requirementOpenPedestal.Get()) {
        requirement->ReInit(requirementLevel, currentLevel);
    }
    ApplyEffects(currentLevel);
    if (BuyPoint* active = _activeBuyPoint.Get()) {
        active->Reinit(_equipmentItemData);
    }
    if (EquipmentItemPedestalView* view = _view.Get()) {
        view->TextView().Reinit(_equipmentItemData);
    }
}

void EquipmentItemPedestal::SetPause(bool pause) {
    if (_equipmentItemSeller) {
        _equipmentItemSeller->SetPause(pause);
    }
}

Engine::Vector3 EquipmentItemPedestal::BuyingPosition() const {
    const BuyPoint* point = _buyPoint.Get();
    return point != nullptr ? point->GetTransform()->Position() : GetTransform()->Position();
}

bool EquipmentItemPedestal::IsOpen() const {
    const RequirementOpenPedestal* requirement = _requirementOpenPedestal.Get();
    // A pedestal without a requirement part counts as open, and RequirementLevel() reports 0 for
    // it.
    return requirement == nullptr || requirement->IsOpen();
}

int EquipmentItemPedestal::RequirementLevel() const {
    const RequirementOpenPedestal* requirement = _requirementOpenPedestal.Get();
    return requirement != nullptr ? requirement->RequirementLevel() : 0;
}

int EquipmentItemPedestal::RemainingPrice() const {
    const BuyPoint* point = _buyPoint.Get();
    return point != nullptr ? point->ActualPrice() : 0;
}

// Turns the remaining price into a paid share that drives both the fill and the item's size: with
// a price of 200 and 50 left, t is 1 - 50/200 = 0.75.
void EquipmentItemPedestal::OnProgress(int remainingPrice) {
    if (_backpackCounterTrigger) {
        _backpackCounterTrigger->ProcessStayTrigger();
    }
    // A price of 0 counts as paid instead of dividing by zero.
    const float t =
        _price > 0 ? 1.0f - static_cast<float>(remainingPrice) / static_cast<float>(_price) : 1.0f;
    if (BuyPoint* active = _activeBuyPoint.Get()) {
        active->SetProcessValue(t);
        active->SetActualPrice(remainingPrice);
    }
    if (EquipmentItemPedestalView* view = _view.Get(); view != nullptr && view->ItemScaler() != nullptr) {
        view->ItemScaler()->UpscaleItem(t);
    }
}

void EquipmentItemPedestal::OnCompleted(Equipment::IEquipmentBuyer*) {
    // Later completions are dropped here, which is what keeps BuyCompleted to a single raise.
    if (_isSold) {
        return;
    }
    // The counter is shown here instead of waiting for an exit event, since hiding the buy point
    // below switches its trigger off.
    if (_backpackCounterTrigger) {
        _backpackCounterTrigger->ShowLast();
    }
    // Set before the event is raised, so a handler that looks at IsSold() sees true.
    _isSold = true;
    if (BuyPoint* active = _activeBuyPoint.Get()) {
        active->Hide();
    }
    if (EquipmentItemPedestalView* view = _view.Get()) {
        view->Hide();
    }
    if (EquipmentItemEffects* effects = _effects.Get()) {
        effects->Hide();
    }
    BuyCompleted.Raise(this, _view ? &_view.Get()->TextView() : nullptr);
}

void EquipmentItemPedestal::OnDisable() {
    _sellerSubscriptions.Clear();
}

void EquipmentItemPedestal::OnEnable() {
    // Restores the handlers OnDisable removed, on the same seller. If CreateSeller has already
    // subscribed, there is nothing to do.
    if (_equipmentItemSeller && _sellerSubscriptions.Size() == 0) {
        Subscribe();
    }
}

void EquipmentItemPedestal::OnDestroy() {
    if (_backpackCounterTrigger) {
        _backpackCounterTrigger->Dispose();
    }
    DisposeSeller();
}

} // namespace Core::Environment
