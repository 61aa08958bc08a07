#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/bars/GameBar.h"
#include "game/ui/bars/GameBarType.h"

namespace UI::Bars {

/// Makes the bar of a kind of fighter as a child of the root.
class GameBarFactory {
public:
    GameBarFactory(Engine::ObjectTemplate playerStatBar, Engine::ObjectTemplate bossStatBar,
                   Engine::ObjectTemplate bonusStatBar, Engine::RectTransform* root);

    /// A new bar; none, with the error "No exist stat bar for <type>", for a kind without one.
    [[nodiscard]] GameBar* Spawn(GameBarType type) const;

private:
    Engine::ObjectTemplate _playerStatBar;
    Engine::ObjectTemplate _bossStatBar;
    Engine::ObjectTemplate _bonusStatBar;
    Engine::Ref<Engine::RectTransform> _root;
};

} // namespace UI::Bars
