#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/enemies/Enemy.h"
#include "game/gameplay/entities/enemies/MovementToPlayer.h"
#include "game/shell/configs/ArenaMonsterConfig.h"

#include <string>

namespace Core::Entities::Enemies {

/// A monster of the arena: made from its configuration (assets/config/entities/<name>.json, named
/// by its template) with fresh stats, it chases the hero and hits it on contact.
class ArenaMonster final : public Enemy {
public:
    /// Fresh stats from the configuration, the attack's interval and the chase speed.
    void Init(const Configs::Entities::ArenaMonsterConfig& config);
    [[nodiscard]] const Equipment::ManualStatsData& StatsFromConfig() const { return _config.StartStats(); }

    /// The configuration's name (the template's author sets it).
    void SetConfigName(std::string name) { _configName = std::move(name); }
    void SetMovementToPlayer(MovementToPlayer* movement);

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    Configs::Entities::ArenaMonsterConfig _config;
    std::string _configName;
    Engine::Ref<MovementToPlayer> _movement;
};

} // namespace Core::Entities::Enemies
