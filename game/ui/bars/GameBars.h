#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/bars/GameBar.h"
#include "game/ui/bars/GameBarFactory.h"
#include "game/ui/bars/GameBarIcons.h"
#include "game/ui/bars/GameBarType.h"

#include <memory>
#include <optional>

namespace Core::Entities {
class ManualStats;
}

namespace UI::Bars {

/// The hero's and the opponent's bars, sized against the stronger of the two: both health bars
/// range from 0 to the larger health, both damage bars from 0 to the larger damage (at the moment
/// of Init). Each Init spawns new bars; the stage HUD refreshes them with UpdateStats.
class GameBars final : public Engine::Component {
public:
    void Init(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
              const std::shared_ptr<Core::Entities::ManualStats>& enemyStats, bool isBonusBoss);
    /// Recomputes both ranges and binds the bars already spawned again; spawns nothing.
    void UpdateStats(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
                     const std::shared_ptr<Core::Entities::ManualStats>& enemyStats);
    void Show();
    void Hide();

    [[nodiscard]] GameBar* PlayerGameBar() const { return _playerBar.Get(); }
    [[nodiscard]] GameBar* BossGameBar() const { return _bossBar.Get(); }

    /// What the template's author sets.
    void SetTemplates(Engine::RectTransform* root, Engine::ObjectTemplate playerBar,
                      Engine::ObjectTemplate bossBar, Engine::ObjectTemplate bonusBar, GameBarIcons* icons);
    /// The game's bar templates: the hero's in blue, the boss's in red, the bonus boss's in gold.
    [[nodiscard]] static Engine::ObjectTemplate DefaultTemplate(GameBarType type);

private:
    void InitBars(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
                  const std::shared_ptr<Core::Entities::ManualStats>& enemyStats);

    Engine::Ref<Engine::RectTransform> _root;
    Engine::ObjectTemplate _playerBarTemplate;
    Engine::ObjectTemplate _bossBarTemplate;
    Engine::ObjectTemplate _bonusBarTemplate;
    Engine::Ref<GameBarIcons> _gameBarIcons;
    Engine::Ref<GameBar> _playerBar;
    Engine::Ref<GameBar> _bossBar;
    std::optional<GameBarFactory> _gameBarFactory;
};

} // namespace UI::Bars
