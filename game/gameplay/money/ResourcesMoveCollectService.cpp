/*
 * Shared bookkeeping for collectors: it works directly on the backpack's own stack and count
 * through the pointers it was given, so the dropper sees each change.
 */
#include "game/gameplay/money/ResourcesMoveCollectService.h"

#include "engine/core/Mathf.h"
#include "game/gameplay/money/AdditionResourcesCalculator.h"
#include "game/gameplay/money/CollectableResource.h"

#include <algorithm>

namespace Core::Environment {

ResourcesMoveCollectService::ResourcesMoveCollectService(const DataForCollectResources& data)
    : _parent(data.Parent), _elementsDistance(data.ElementDistance),
      _elementFlyingSpeed(data.ElementFlyingSpeed), _maxStackResources(data.MaxStackResources),
      _moneyStack(data.ResourcesStack), _additionMoneyCalculator(data.AdditionResourcesCalculator),
      _moneyCount(data.ResourcesCount) {}

Engine::Vector3 ResourcesMoveCollectService::CollectInStackMoney(CollectableResource* money) {
    // Read before the push, so the coin does not count itself. With a distance of 0.2 and a
    // maximum of 10, the fourth coin sits at 0.6, and the eleventh and all later ones at 2.0.
    int below = std::min(static_cast<int>(_moneyStack->size()), _maxStackResources);
    Engine::Vector3 offset{0.0f, _elementsDistance * static_cast<float>(below), 0.0f};
    _moneyStack->emplace_back(money);
    _moneyCount->SetValue(Engine::Mathf::SaturatingAdd(_moneyCount->Value(), 1));
    return offset;
}

// Kept apart from the stack: extra money raises the count but adds no coin. Without a calculator,
// or when it returns false, the count stays as it is.
void ResourcesMoveCollectService::AddAdditionMoney() {
    int additionMoney = 0;
    if (_additionMoneyCalculator != nullptr &&
        _additionMoneyCalculator->CalculateAdditionMoney(additionMoney)) {
        _moneyCount->SetValue(Engine::Mathf::SaturatingAdd(_moneyCount->Value(), additionMoney));
    }
}

} // namespace Core::Environment
