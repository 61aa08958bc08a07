#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/progress/ProgressBarItems.h"

#include <vector>

namespace UI::Progress {

/// Restacks the road once it is laid out, so it draws from back to front: marker roots and line
/// pieces, the fill line, every marker's images, every marker's texts.
class ProgressBarSorting {
public:
    ProgressBarSorting(std::vector<ProgressBarItem*> progressBarItems, Engine::RectTransform* fillLine,
                       Engine::RectTransform* root)
        : _progressBarItems(std::move(progressBarItems)), _fillLine(fillLine), _root(root) {}

    void ChangeSortingOrders();

private:
    std::vector<ProgressBarItem*> _progressBarItems;
    Engine::RectTransform* _fillLine;
    Engine::RectTransform* _root;
};

} // namespace UI::Progress
