/*
 * Links a stat to its bar: the constructor subscribes to the stat's changes, Init gives the bar
 * its first state without a shake, and each later change redraws the bar and then shakes it. With
 * no stat or no bar, Init and the updates do nothing.
 */
#include "game/ui/bars/StatsController.h"

#include "game/gameplay/entities/Stat.h"
#include "game/ui/bars/StatBar.h"

namespace UI::Bars {

StatsController::StatsController(std::shared_ptr<Core::Entities::Stat> stat, StatBar& statBar,
                                 float minStatValue, float maxStatValue)
    : _stat(std::move(stat)), _statBar(&statBar), _minStatValue(minStatValue), _maxStatValue(maxStatValue),
      _statsShaker(std::make_unique<StatsShaker>(statBar.GetTransform())) {
    if (_stat) {
        // The handler ignores the event's arguments and reads the stat again. It captures this, so
        // the subscription must not outlive the controller.
        _valueChanged = _stat->ValueChanged().Subscribe([this](float, float, float) { UpdateStatSizes(); });
    }
}

void StatsController::Init() {
    StatBar* bar = _statBar.Get();
    if (bar == nullptr || !_stat) {
        return;
    }
    // The range goes first because UpdateStats computes the bar's length from it.
    bar->SetMinMaxStatValue(_minStatValue, _maxStatValue);
    bar->UpdateStats(_stat->RawValue(), _stat->MaxValue());
}

void StatsController::UpdateStatSizes() {
    StatBar* bar = _statBar.Get();
    if (bar == nullptr || !_stat) {
        return;
    }
    bar->UpdateStats(_stat->RawValue(), _stat->MaxValue());
    _statsShaker->Shake();
}

} // namespace UI::Bars
