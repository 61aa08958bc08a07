#pragma once

namespace Engine {
class DiContainer;
class Transform;
} // namespace Engine

namespace Core::Installers {

/// Makes the scene's rising text under `parent` and binds it, as itself and as the damage
/// numbers' default sender.
void BindDisappearingText(Engine::DiContainer& container, Engine::Transform* parent);

} // namespace Core::Installers
