#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/shell/heroes/CharacterTabRenderer.h"

#include <string>

namespace UI::Heroes {

/// A small lit room at `position`, far from the level, where one hero stands on a round stand
/// before a wall, facing a camera that draws it into a `width` x `height` texture. `renderer` is
/// the stage's hero preview. Give each stage of a screen its own position: the preview cameras see
/// every hero within their reach.
Engine::GameObject* CreateHeroPreviewStage(const std::string& name, Engine::Vector3 position, int width,
                                           int height, Core::Heroes::CharacterTabRenderer*& renderer);

} // namespace UI::Heroes
