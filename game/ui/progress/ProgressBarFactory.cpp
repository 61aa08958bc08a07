/*
 * Turns a list of levels into the road's pieces, from left to right, by calling the templates and
 * initialising what they return. Markers are collected in `_bars`, while lines and the fill are
 * not. Four levels give a start, two centres and an end, joined by three lines.
 */
#include "game/ui/progress/ProgressBarFactory.h"

#include <string>

namespace UI::Progress {

std::vector<ProgressBarItem*>
ProgressBarFactory::Create(const std::vector<Core::Levels::GameProgressData>& levels) {
    const size_t count = levels.size();
    // With no levels the body never runs, so `count - 1` cannot wrap around.
    for (size_t i = 0; i < count; ++i) {
        const Core::Levels::GameProgressData& level = levels[i];
        if (i == 0) {
            InstantiateStart(level.Level, level.IsComplete);
            InstantiateLine();
        } else if (i < count - 1) {
            InstantiateCenter(level.Level, level.IsComplete);
            InstantiateLine();
        } else if (level.Icon.empty()) {
            InstantiateEndUnlimited(level.Level, level.IsComplete);
        } else {
            InstantiateEnd(level.Icon);
        }
    }
    // Returns a copy. `_bars` is not cleared between calls, so each rebuild needs a new factory,
    // as ProgressBar::Init makes.
    return _bars;
}

ProgressBarItem* ProgressBarFactory::InstantiateStart(int levelNumber, bool passed) {
    // Without a template the marker is left out and nothing is added to `_bars`, so the list never
    // gains a null from here.
    if (!_templates.Start) {
        return nullptr;
    }
    ProgressBarStartItem* item = _templates.Start(_root);
    item->Init(std::to_string(levelNumber), passed);
    _bars.push_back(item);
    return item;
}

ProgressBarItem* ProgressBarFactory::InstantiateCenter(int levelNumber, bool passed) {
    if (!_templates.Center) {
        return nullptr;
    }
    ProgressBarCenterItem* item = _templates.Center(_root);
    item->Init(std::to_string(levelNumber), passed);
    _bars.push_back(item);
    return item;
}

ProgressBarItem* ProgressBarFactory::InstantiateEndUnlimited(int levelNumber, bool passed) {
    if (!_templates.EndUnlimited) {
        return nullptr;
    }
    ProgressBarEndUnlimitedItem* item = _templates.EndUnlimited(_root);
    item->Init(std::to_string(levelNumber), passed);
    _bars.push_back(item);
    return item;
}

ProgressBarItem* ProgressBarFactory::InstantiateEnd(const std::string& sprite) {
    if (!_templates.End) {
        return nullptr;
    }
    ProgressBarEndItem* item = _templates.End(_root);
    item->Init(sprite);
    _bars.push_back(item);
    return item;
}

void ProgressBarFactory::InstantiateLine() {
    if (_templates.Line) {
        _templates.Line(_root)->Init(_lineSize);
    }
}

Engine::RectTransform* ProgressBarFactory::CreateFillLine() {
    return _templates.Fill ? _templates.Fill(_root) : nullptr;
}

} // namespace UI::Progress
