#pragma once

#include "framework/data/NotifiedProperty.h"
#include "game/gameplay/resources/ResourcesStack.h"

namespace Engine {
class Transform;
}

namespace Core::Resources {

class AdditionResourcesCalculator;

/// What a backpack hands its collectors. The backpack owns everything it points at and outlives
/// its collectors.
struct DataForCollectResources {
    Engine::Transform* Parent = nullptr;
    Resources::ResourcesStack* ResourcesStack = nullptr;
    /// Absent when the owner has no earning stat.
    Resources::AdditionResourcesCalculator* AdditionResourcesCalculator = nullptr;
    float ElementFlyingSpeed = 5.0f;
    float ElementDistance = 0.2f;
    int MaxStackResources = 10;
    Orvelle::Core::NotifiedProperty<int>* ResourcesCount = nullptr;
};

} // namespace Core::Resources
