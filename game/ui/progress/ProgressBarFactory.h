#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/levels/GameProgressData.h"
#include "game/ui/progress/ProgressBarItems.h"

#include <functional>
#include <vector>

namespace UI::Progress {

/// The object templates of the level road, each a builder that makes its piece under a parent.
struct ProgressBarTemplates {
    std::function<ProgressBarStartItem*(Engine::Transform*)> Start;
    std::function<ProgressBarLineItem*(Engine::Transform*)> Line;
    std::function<ProgressBarCenterItem*(Engine::Transform*)> Center;
    std::function<ProgressBarEndItem*(Engine::Transform*)> End;
    std::function<ProgressBarEndUnlimitedItem*(Engine::Transform*)> EndUnlimited;
    std::function<Engine::RectTransform*(Engine::Transform*)> Fill;
};

/// Builds the row of the road under its root: a start marker, center markers and an end marker
/// (its icon, or its number when it has none), with a line piece after every marker but the last.
/// One level gives a start marker and a line piece.
class ProgressBarFactory {
public:
    ProgressBarFactory(const ProgressBarTemplates& templates, Engine::RectTransform* root, float lineSize)
        : _templates(templates), _root(root), _lineSize(lineSize) {}

    /// The markers in row order (line pieces are not in it).
    std::vector<ProgressBarItem*> Create(const std::vector<Core::Levels::GameProgressData>& levels);
    [[nodiscard]] Engine::RectTransform* CreateFillLine();

    ProgressBarItem* InstantiateStart(int levelNumber, bool passed);
    ProgressBarItem* InstantiateCenter(int levelNumber, bool passed);
    ProgressBarItem* InstantiateEndUnlimited(int levelNumber, bool passed);
    ProgressBarItem* InstantiateEnd(const std::string& sprite);
    void InstantiateLine();

    [[nodiscard]] const std::vector<ProgressBarItem*>& Bars() const { return _bars; }

private:
    ProgressBarTemplates _templates;
    Engine::RectTransform* _root;
    float _lineSize;
    std::vector<ProgressBarItem*> _bars;
};

} // namespace UI::Progress
