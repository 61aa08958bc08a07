#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/shell/tutorial/TutorialState.h"

#include <string>
#include <vector>

namespace Engine {
class DiContainer;
}

namespace Core::Tutorial {

/// The step in which the player buys a first item: an arrow stands over every pedestal that carries
/// a TutorialArrowMarker, for as long as the step lasts.
class BuyingItemsState final : public TutorialState {
public:
    /// Arrows are copies of the template `arrowTemplate` of `templates`, made under `arrowParent`.
    BuyingItemsState(const Engine::ObjectTemplates* templates, std::string arrowTemplate,
                     Engine::DiContainer* container,
                     std::vector<Environment::EquipmentItemPedestal*> pedestals,
                     Engine::Transform* arrowParent);

    [[nodiscard]] size_t ArrowCount() const { return _arrows.size(); }

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    const Engine::ObjectTemplates* _templates;
    std::string _tutorialArrowTemplate;
    Engine::DiContainer* _container;
    std::vector<Engine::Ref<Environment::EquipmentItemPedestal>> _pedestals;
    Engine::Ref<Engine::Transform> _arrowParent;
    std::vector<Engine::Ref<Engine::GameObject>> _arrows;
};

} // namespace Core::Tutorial
