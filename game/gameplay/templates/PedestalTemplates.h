#pragma once

#include "engine/core/Color.h"

namespace Engine {
class GameObject;
class Transform;
class Text;
} // namespace Engine
namespace Core::Configs::Environment {
struct PedestalLayoutConfig;
}

namespace Core::Templates {

/// A platform's look for its pedestals: the stone, the buy point's tile and fill.
struct PedestalPalette {
    Engine::Color stone;
    Engine::Color tile;
    Engine::Color fill;
};

/// A text drawn in the scene on a canvas that faces the camera, `fontSize` in canvas units (a
/// canvas unit is 0.08 m), centred on `position` under `parent`.
Engine::Text* WorldText(Engine::Transform* parent, const char* name, float x, float y, float z,
                        float fontSize, Engine::Color color);

/// Builds the pedestals of `layout` under `root` (each with its buy point toward the centre line, a
/// reward pedestal with its ad buy point), and the grid that holds them.
void Pedestals(Engine::GameObject& root, const Configs::Environment::PedestalLayoutConfig& layout,
               const PedestalPalette& palette);

} // namespace Core::Templates
