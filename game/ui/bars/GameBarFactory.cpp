/*
 * Picks one of three templates by the fighter's kind and instantiates it under the root. The
 * templates are the factory's own, while the root is held through a Ref, so it is looked up at
 * each spawn.
 */
#include "game/ui/bars/GameBarFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/bars/GameBar.h"

#include <string>

namespace UI::Bars {

GameBarFactory::GameBarFactory(Engine::ObjectTemplate playerStatBar, Engine::ObjectTemplate bossStatBar,
                               Engine::ObjectTemplate bonusStatBar, Engine::RectTransform* root)
    : _playerStatBar(std::move(playerStatBar)), _bossStatBar(std::move(bossStatBar)),
      _bonusStatBar(std::move(bonusStatBar)), _root(root) {}

GameBar* GameBarFactory::Spawn(GameBarType type) const {
    // Stays null for a value outside the enum, which then fails the same check as an unset
    // template.
    const Engine::ObjectTemplate* chosen = nullptr;
    switch (type) {
    case GameBarType::Bonus:
        chosen = &_bonusStatBar;
        break;
    case GameBarType::Boss:
        chosen = &_bossStatBar;
        break;
    case GameBarType::Player:
        chosen = &_playerStatBar;
        break;
    }
    if (chosen == nullptr || !chosen->IsSet()) {
        Engine::Debug::LogError("No exist stat bar for " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(*chosen, _root.Get());
    // Null also comes back when the made object has no GameBar, so callers must check the result.
    return made != nullptr ? made->GetComponent<GameBar>() : nullptr;
}

} // namespace UI::Bars
