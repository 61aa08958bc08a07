/*
 * Compares a level number with the pedestal's requirement and switches the pedestal's objects to
 * match. Init and ReInit both end in Apply, which skips references that are null, so SetObjects
 * has to come before them: setting objects later switches nothing until the next Init.
 */
#include "game/gameplay/pedestals/RequirementOpenPedestal.h"

#include <string>

namespace Core::Environment {

void RequirementOpenPedestal::SetObjects(Engine::GameObject* areaPrice, Engine::GameObject* textParameters,
                                         Engine::GameObject* itemView, Engine::Text* textOpen,
                                         Engine::GameObject* textOpenObject,
                                         Engine::GameObject* pedestalModel, Engine::GameObject* brokenModel) {
    _textOpenObject = textOpenObject;
    _areaPrice = areaPrice;
    _textParameters = textParameters;
    _itemView = itemView;
    _textOpen = textOpen;
    _pedestalModel = pedestalModel;
    _brockenPedestalModel = brokenModel;
}

void RequirementOpenPedestal::Init(int currentLevel) {
    // The requirement itself counts as reached: with a requirement of 5, level 4 stays locked and
    // level 5 opens.
    _isOpen = currentLevel >= _requirementLevel;
    Apply(_isOpen);
}

void RequirementOpenPedestal::ReInit(int requirementLevel, int currentLevel) {
    // Stored before Init runs, because Init compares against it and Apply prints it in the lock
    // text.
    _requirementLevel = requirementLevel;
    Init(currentLevel);
}

void RequirementOpenPedestal::Apply(bool open) {
    for (Engine::GameObject* object : {_areaPrice.Get(), _textParameters.Get(), _itemView.Get()}) {
        if (object != nullptr) {
            object->SetActive(open);
        }
    }
    if (Engine::GameObject* lock = _textOpenObject.Get()) {
        lock->SetActive(!open);
    }
    if (Engine::Text* text = _textOpen.Get()) {
        text->SetText("LVL " + std::to_string(_requirementLevel));
    }
    // The pedestal's own model is switched only when there is a broken one to take its place;
    // otherwise it is left as it was, even while locked.
    if (Engine::GameObject* broken = _brockenPedestalModel.Get()) {
        if (Engine::GameObject* model = _pedestalModel.Get()) {
            model->SetActive(open);
        }
        broken->SetActive(!open);
    }
}

} // namespace Core::Environment
