/*
 * Puts the named sprites on the two avatar images; an empty name or a missing image skips that
 * avatar without affecting the other.
 */
#include "game/ui/bars/GameBarIcons.h"

#include "engine/ui/Image.h"

namespace UI::Bars {

void GameBarIcons::Init(const std::string& playerSprite, const std::string& bossSprite) {
    if (Engine::Image* player = _playerIcon.Get(); player != nullptr && !playerSprite.empty()) {
        player->SetSprite(playerSprite);
    }
    if (Engine::Image* boss = _bossIcon.Get(); boss != nullptr && !bossSprite.empty()) {
        boss->SetSprite(bossSprite);
    }
}

} // namespace UI::Bars
