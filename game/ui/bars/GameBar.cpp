/*
 * Binds one fighter's two bars to its stats through a StatsController for each bar. SetViews has
 * to come before Init, because Init makes a controller only for a bar that is present. Init may be
 * called again: it first disposes the old controllers, and OnDestroy disposes the last ones.
 */
#include "game/ui/bars/GameBar.h"

#include "engine/core/Transform.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/ui/bars/StatBar.h"
#include "game/ui/bars/StatsShaker.h"

#include <algorithm>

namespace UI::Bars {

void GameBar::SetViews(Engine::Image* avatar, StatBar* healthBar, StatBar* damageBar) {
    _avatar = avatar;
    _healthBar = healthBar;
    _damageBar = damageBar;
}

void GameBar::Init(const std::shared_ptr<Core::Entities::ManualStats>& stats,
                   std::pair<float, float> healthMinMax, std::pair<float, float> damageMinMax) {
    if (_healthStatsController) {
        _healthStatsController->Dispose();
    }
    if (_damageStatsController) {
        _damageStatsController->Dispose();
    }
    _healthStatsController.reset();
    _damageStatsController.reset();
    // Null stats leave the bar unbound, since the old controllers are already gone by now.
    if (!stats) {
        return;
    }
    if (StatBar* health = _healthBar.Get()) {
        // Taking the larger value makes the order within the pair irrelevant: (250, 100) and (100,
        // 250) both give the range 0 to 250.
        _healthStatsController = std::make_unique<StatsController>(
            stats->HealthPointsStat(), *health, 0.0f, std::max(healthMinMax.first, healthMinMax.second));
        _healthStatsController->Init();
    }
    if (StatBar* damage = _damageBar.Get()) {
        _damageStatsController = std::make_unique<StatsController>(
            stats->DamageStat(), *damage, 0.0f, std::max(damageMinMax.first, damageMinMax.second));
        _damageStatsController->Init();
    }
}

void GameBar::ShakeHealthBar() {
    if (StatBar* bar = _healthBar.Get()) {
        StatsShaker::Shake(bar->GetTransform(), _tween);
    }
}

void GameBar::ShakeDamageBar() {
    if (StatBar* bar = _damageBar.Get()) {
        // Both shakes hand over the same _tween, so the two bars share one tween handle.
        StatsShaker::Shake(bar->GetTransform(), _tween);
    }
}

void GameBar::OnDestroy() {
    if (_healthStatsController) {
        _healthStatsController->Dispose();
    }
    if (_damageStatsController) {
        _damageStatsController->Dispose();
    }
}

} // namespace UI::Bars
