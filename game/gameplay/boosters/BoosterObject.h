#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/money/MoneySpawnPoint.h"
#include "game/shell/configs/BoosterConfig.h"

namespace Core::Boosters {

/// A booster lying on a money spawn point, waiting to be touched by a buyer. Its icon plate shows
/// the kind's icon.
class BoosterObject : public Engine::Component {
public:
    /// Raised once, when a buyer picks it up (the provider and the AI rivals listen).
    Engine::Event<BoosterObject*> Collect;

    void SetViewSprite(Engine::MeshRenderer* renderer) { _viewSprite = renderer; }

    /// Shows the config's icon and remembers the config and the point it occupies.
    void Init(const Configs::Boosters::BoosterConfig& config, Environment::MoneySpawnPoint* moneySpawnPoint);
    /// The point spawns money again one cooldown later, then Collect is raised. A second call
    /// does nothing.
    void OnCollect();

    [[nodiscard]] Configs::Boosters::TypeBoosters TypeBoosters() const { return _typeBoosters; }
    [[nodiscard]] const Configs::Boosters::BoosterConfig* BoosterConfig() const { return _boosterConfig; }
    void SetBoosterConfig(const Configs::Boosters::BoosterConfig* config) { _boosterConfig = config; }
    [[nodiscard]] bool IsCollected() const { return _collected; }

private:
    Engine::Ref<Engine::MeshRenderer> _viewSprite;
    Configs::Boosters::TypeBoosters _typeBoosters = Configs::Boosters::TypeBoosters::None;
    const Configs::Boosters::BoosterConfig* _boosterConfig = nullptr;
    Engine::Ref<Environment::MoneySpawnPoint> _moneySpawnPoint;
    bool _collected = false;
};

} // namespace Core::Boosters
