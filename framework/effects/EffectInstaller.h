#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace Engine {
class DiContainer;
}

/// Binds the effects pool (the Effects component of one new copy of `effects`, made at once under
/// this object) and an EffectManager over it, whose static players are made at once.
class EffectInstaller : public Engine::Component {
public:
    /// Its root carries an Effects component.
    Engine::ObjectTemplate effects;

    /// Throws Engine::DiError when the template's root has no Effects component.
    void InstallBindings(Engine::DiContainer& container);
};
