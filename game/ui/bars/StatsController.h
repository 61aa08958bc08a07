#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/bars/StatBar.h"
#include "game/ui/bars/StatsShaker.h"

#include <memory>

namespace Core::Entities {
class Stat;
}

namespace UI::Bars {

/// Keeps one bar in step with one stat: on every change the bar shows the new value and shakes.
class StatsController {
public:
    StatsController(std::shared_ptr<Core::Entities::Stat> stat, StatBar& statBar, float minStatValue,
                    float maxStatValue);

    /// Gives the bar its range and the stat's current value.
    void Init();
    void Dispose() { _valueChanged.Reset(); }

private:
    void UpdateStatSizes();

    std::shared_ptr<Core::Entities::Stat> _stat;
    Engine::Ref<StatBar> _statBar;
    float _minStatValue;
    float _maxStatValue;
    std::unique_ptr<StatsShaker> _statsShaker;
    Engine::Subscription _valueChanged;
};

} // namespace UI::Bars
