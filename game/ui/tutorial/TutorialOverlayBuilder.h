#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace UI::Tutorial {

/// The pieces the tutorial overlays are built of; sizes are in the panels' reference pixels and
/// anchors are fractions of the parent. Nothing built here catches touches.
class TutorialOverlayBuilder {
public:
    /// An empty rectangle filling `parent`.
    static Engine::GameObject* Stretched(Engine::Transform* parent, const std::string& name);
    /// An empty rectangle of `size` anchored at `anchor`.
    static Engine::GameObject* Group(Engine::Transform* parent, const std::string& name,
                                     Engine::Vector2 anchor, Engine::Vector2 size);
    static Engine::Image* AddImage(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                   Engine::Vector2 size, Engine::Color color, const std::string& sprite = {});
    static Engine::Text* AddText(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                 Engine::Vector2 size, float fontSize, Engine::Color color);
};

} // namespace UI::Tutorial
