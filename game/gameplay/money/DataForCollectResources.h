#pragma once

#include "framework/data/NotifiedProperty.h"
#include "game/gameplay/money/ResourcesStack.h"

namespace Engine {
class Transform;
}

namespace Core::Environment {

class AdditionResourcesCalculator;

/// What a backpack hands its collectors. The backpack owns everything it points at and outlives
/// its collectors.
struct DataForCollectResources {
    Engine::Transform* Parent = nullptr;
    Environment::ResourcesStack* ResourcesStack = nullptr;
    /// Absent when the owner has no earning stat.
    Environment::AdditionResourcesCalculator* AdditionResourcesCalculator = nullptr;
    float ElementFlyingSpeed = 5.0f;
    float ElementDistance = 0.2f;
    int MaxStackResources = 10;
    Orvelle::Core::NotifiedProperty<int>* ResourcesCount = nullptr;
};

} // namespace Core::Environment
