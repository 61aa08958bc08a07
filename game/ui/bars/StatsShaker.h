#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Bars {

/// Punches a bar's scale by 0.05 over 0.15 s; a shake still running jumps to its end first.
class StatsShaker {
public:
    explicit StatsShaker(Engine::Transform* bar);
    ~StatsShaker();
    StatsShaker(const StatsShaker&) = delete;
    StatsShaker& operator=(const StatsShaker&) = delete;

    void Shake();
    /// The same punch on any transform, with its own running tween.
    static void Shake(Engine::Transform* bar, Engine::Tween& tween);

private:
    Engine::Ref<Engine::Transform> _bar;
    Engine::Tween _tween;
};

} // namespace UI::Bars
