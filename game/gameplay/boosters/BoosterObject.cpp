/*
 * Ties a booster to its config and its money spawn point, then hands both back on pick-up. Init
 * must run before OnCollect, which otherwise has no point to put on cooldown.
 */
#include "game/gameplay/boosters/BoosterObject.h"

#include "engine/render/Material.h"
#include "engine/render/TextureLibrary.h"
#include "game/gameplay/money/MoneySpawnPoint.h"

namespace Core::Boosters {

void BoosterObject::Init(const Configs::Boosters::BoosterConfig& config,
                         Environment::MoneySpawnPoint* moneySpawnPoint) {
    // With no icon name or no texture found, the plate keeps the template's texture.
    if (Engine::MeshRenderer* icon = _viewSprite.Get(); icon != nullptr && !config.SpriteIcon().empty()) {
        if (auto texture = Engine::TextureLibrary::Get(config.SpriteIcon())) {
            icon->GetMaterial().SetMainTexture(std::move(texture));
        }
    }
    // Held by pointer, so the config must outlive the booster.
    _boosterConfig = &config;
    // Copied, so a later SetBoosterConfig leaves the kind the provider files it under unchanged.
    _typeBoosters = config.TypeBoosters();
    _moneySpawnPoint = moneySpawnPoint;
}

void BoosterObject::OnCollect() {
    // Two buyers may touch it in the same step: only the first gets it.
    if (_collected) {
        return;
    }
    // Set before Collect is raised, so a listener that calls back in here returns at once.
    _collected = true;
    if (Environment::MoneySpawnPoint* point = _moneySpawnPoint.Get()) {
        point->StartSpawnCooldown();
    }
    Collect.Raise(this);
}

} // namespace Core::Boosters
