/*
 * Stands an item's model in a viewport and hides it once sold. Construct supplies the templates
 * and container that UpdateView needs to create the model, while Awake builds the scaler on the
 * same viewport. Model() looks the model up in the viewport on each call instead of caching it.
 */
#include "game/gameplay/pedestals/EquipmentItemPedestalView.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Quaternion.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/equipment/ItemModel.h"

namespace Core::Environment {

void EquipmentItemPedestalView::Construct(Engine::DiContainer& container) {
    _templates = container.TryResolve<Engine::ObjectTemplates>();
    _container = &container;
}

void EquipmentItemPedestalView::Awake() {
    // The scale is read once, at this moment, and without a viewport no scaler exists, so callers
    // of ItemScaler() must check for null.
    if (Engine::Transform* viewPort = _itemModelViewPort.Get()) {
        _pedestalItemScaler = std::make_unique<PedestalItemScaler>(viewPort, viewPort->LocalScale(), _config);
    }
}

void EquipmentItemPedestalView::OnDestroy() {
    if (_pedestalItemScaler) {
        _pedestalItemScaler->Dispose();
    }
}

Equipment::ItemModel* EquipmentItemPedestalView::Model() const {
    Engine::Transform* viewPort = _itemModelViewPort.Get();
    return viewPort != nullptr ? viewPort->GetGameObject()->GetComponentInChildren<Equipment::ItemModel>(true)
                               : nullptr;
}

void EquipmentItemPedestalView::UpdateView(const Equipment::EquipmentItemData& itemData) {
    Engine::Transform* viewPort = _itemModelViewPort.Get();
    if (viewPort == nullptr) {
        return;
    }
    viewPort->SetLocalScale(Engine::Vector3::One());
    viewPort->SetRotation(Engine::Quaternion::Identity());
    // A model already in place is kept, even if the record names another template. The null checks
    // come before Contains, which needs the templates.
    if (Model() != nullptr || _templates == nullptr || _container == nullptr ||
        !_templates->Contains(itemData.ItemModelTemplate())) {
        return;
    }
    Engine::GameObject* object = _templates->Instantiate(itemData.ItemModelTemplate(), viewPort, *_container);
    object->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
    auto* model = object->GetComponent<Equipment::ItemModel>();
    // Adding the component when the template lacks it lets Model() find this object, so the next
    // UpdateView does not create a second one.
    if (model == nullptr) {
        model = object->AddComponent<Equipment::ItemModel>();
    }
    model->SetPostamentView();
}

void EquipmentItemPedestalView::Hide() {
    // Switching off the viewport's object hides whatever model stands in it without destroying it.
    if (Engine::Transform* viewPort = _itemModelViewPort.Get()) {
        viewPort->GetGameObject()->SetActive(false);
    }
    if (Engine::GameObject* vfx = _itemVFX.Get()) {
        vfx->SetActive(false);
    }
}

} // namespace Core::Environment
