#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/progress/ProgressBarFactory.h"

#include <vector>

namespace UI::Progress {

/// The fill line of the level road: it starts at the first marker and grows towards the last.
class ProgressFillBar {
public:
    ProgressFillBar(ProgressBarFactory& factory, std::vector<ProgressBarItem*> progressBarItems)
        : _factory(&factory), _progressBarItems(std::move(progressBarItems)) {}

    /// Makes the fill line at the first marker.
    Engine::RectTransform* Create();
    /// The fill's width: `normalizedValue` of the distance from the first to the last marker. The
    /// value is kept within 0 to 1 (NaN counts as 0), so the fill never passes the last marker and
    /// never reads NaN, whatever the progress says.
    void SetFillValue(float normalizedValue);
    /// The anchored x of the last marker minus that of the first; 0 with one marker.
    [[nodiscard]] float GetFillMaxSize() const;
    void SetFillBarSize(float width);

    [[nodiscard]] Engine::RectTransform* FillBar() const { return _fillBar.Get(); }

private:
    ProgressBarFactory* _factory;
    std::vector<ProgressBarItem*> _progressBarItems;
    Engine::Ref<Engine::RectTransform> _fillBar;
};

} // namespace UI::Progress
