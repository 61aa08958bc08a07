#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/bars/StatsController.h"

#include <memory>
#include <utility>

namespace Core::Entities {
class ManualStats;
}

namespace UI::Bars {

/// What sets up one fighter's pair of bars.
class IGameBar {
public:
    virtual ~IGameBar() = default;
    /// Binds both bars to the stats; each bar's range runs from 0 to the larger value of its pair.
    virtual void Init(const std::shared_ptr<Core::Entities::ManualStats>& stats,
                      std::pair<float, float> healthMinMax, std::pair<float, float> damageMinMax) = 0;
};

/// One fighter's avatar with its health bar and damage bar, which follow the stats until the bar
/// is destroyed or initialised again.
class GameBar final : public Engine::Component, public IGameBar {
public:
    void Init(const std::shared_ptr<Core::Entities::ManualStats>& stats, std::pair<float, float> healthMinMax,
              std::pair<float, float> damageMinMax) override;
    void ShakeHealthBar();
    void ShakeDamageBar();

    [[nodiscard]] Engine::Image* Avatar() const { return _avatar.Get(); }
    [[nodiscard]] StatBar* HealthBar() const { return _healthBar.Get(); }
    [[nodiscard]] StatBar* DamageBar() const { return _damageBar.Get(); }
    /// What the template's author sets.
    void SetViews(Engine::Image* avatar, StatBar* healthBar, StatBar* damageBar);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _avatar;
    Engine::Ref<StatBar> _healthBar;
    Engine::Ref<StatBar> _damageBar;
    std::unique_ptr<StatsController> _healthStatsController;
    std::unique_ptr<StatsController> _damageStatsController;
    Engine::Tween _tween;
};

} // namespace UI::Bars
