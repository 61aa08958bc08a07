/*
 * Puts an arrow over each marked pedestal when the step is entered and destroys those arrows when
 * it is left. The constructor only stores references; pedestals and their markers are looked up on
 * entry, so a marker added before then still counts. The list of arrows links the two halves:
 * entry fills it, exit empties it.
 */
#include "game/shell/tutorial/BuyingItemsState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/shell/tutorial/TutorialArrowMarker.h"

namespace Core::Tutorial {

BuyingItemsState::BuyingItemsState(const Engine::ObjectTemplates* templates, std::string arrowTemplate,
                                   Engine::DiContainer* container,
                                   std::vector<Environment::EquipmentItemPedestal*> pedestals,
                                   Engine::Transform* arrowParent)
    : _templates(templates), _tutorialArrowTemplate(std::move(arrowTemplate)), _container(container),
      _arrowParent(arrowParent) {
    for (Environment::EquipmentItemPedestal* pedestal : pedestals) {
        _pedestals.emplace_back(pedestal);
    }
}

void BuyingItemsState::OnEnterState() {
    TutorialState::OnEnterState();
    // Without templates or a container the step still launches through the base call above, just
    // without arrows.
    if (_templates == nullptr || _container == nullptr) {
        return;
    }
    for (const auto& reference : _pedestals) {
        Environment::EquipmentItemPedestal* pedestal = reference.Get();
        if (pedestal == nullptr || pedestal->GetComponent<TutorialArrowMarker>() == nullptr) {
            continue;
        }
        Engine::GameObject* arrow =
            _templates->Instantiate(_tutorialArrowTemplate, _arrowParent.Get(), *_container);
        const Engine::Vector3 spot = pedestal->GetTransform()->Position();
        const Engine::Vector3 own = arrow->GetTransform()->Position();
        // Takes the pedestal's place on the ground plane but keeps the arrow's own height: a
        // pedestal at (4, 0, 7) and an arrow at height 2 give (4, 2, 7).
        arrow->GetTransform()->SetPosition({spot.x, own.y, spot.z});
        arrow->GetTransform()->SetRotation(Engine::Quaternion::Identity());
        _arrows.emplace_back(arrow);
    }
}

void BuyingItemsState::OnExitState() {
    TutorialState::OnExitState();
    for (const auto& arrow : _arrows) {
        if (Engine::GameObject* object = arrow.Get()) {
            Engine::GameObject::Destroy(object);
        }
    }
    // Emptied so that a repeated exit, as when the machine is stopped and later disposed, finds
    // nothing left to destroy.
    _arrows.clear();
}

} // namespace Core::Tutorial
