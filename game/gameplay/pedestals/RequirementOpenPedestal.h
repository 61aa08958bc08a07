#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Core::Environment {

/// Locks a pedestal until a level number: while locked its price area, inscription and item are
/// hidden and the lock text "LVL " + the level shows (with the broken model, when the template has
/// one, in place of the pedestal's).
class RequirementOpenPedestal : public Engine::Component {
public:
    /// What the template sets: `textOpen` is written, `textOpenObject` (it or one of its parents)
    /// shown while locked; `brokenModel` may be null.
    void SetObjects(Engine::GameObject* areaPrice, Engine::GameObject* textParameters,
                    Engine::GameObject* itemView, Engine::Text* textOpen, Engine::GameObject* textOpenObject,
                    Engine::GameObject* pedestalModel, Engine::GameObject* brokenModel);
    void SetRequirementLevel(int level) { _requirementLevel = level; }

    /// Open when `currentLevel` (a level number) reaches the requirement.
    void Init(int currentLevel);
    void ReInit(int requirementLevel, int currentLevel);

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] int RequirementLevel() const { return _requirementLevel; }

private:
    void Apply(bool open);

    Engine::Ref<Engine::GameObject> _areaPrice;
    Engine::Ref<Engine::GameObject> _textParameters;
    Engine::Ref<Engine::GameObject> _itemView;
    Engine::Ref<Engine::Text> _textOpen;
    Engine::Ref<Engine::GameObject> _textOpenObject;
    Engine::Ref<Engine::GameObject> _pedestalModel;
    Engine::Ref<Engine::GameObject> _brockenPedestalModel;
    int _requirementLevel = 0;
    bool _isOpen = true;
};

} // namespace Core::Environment
