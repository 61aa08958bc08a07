/*
 * Adds a small turn to the object's local rotation every frame, scaled by frame time: at 180
 * degrees a second, a 0.02 s frame turns it 3.6 degrees.
 */
#include "game/ui/extensions/LoadingRotation.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace UI::Extensions {

void LoadingRotation::Update() {
    Engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(transform->LocalRotation() *
                                Engine::Quaternion::Euler(0.0f, 0.0f, _speed * Engine::Time::DeltaTime()));
}

} // namespace UI::Extensions
