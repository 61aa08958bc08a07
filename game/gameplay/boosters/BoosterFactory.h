#pragma once

#include "engine/core/Vector3.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Core::Boosters {

class BoosterObject;

/// Makes booster pick-ups from one object template under one parent.
class BoosterFactory {
public:
    BoosterFactory(std::string boosterObject, Engine::Transform* parent)
        : _boosterObject(std::move(boosterObject)), _parent(parent) {}
    /// A copy at `position` with no rotation; null when the template is unknown or has no booster.
    [[nodiscard]] BoosterObject* Spawn(Engine::Vector3 position) const;

private:
    std::string _boosterObject;
    Engine::Transform* _parent;
};

} // namespace Core::Boosters
