/*
 * Rebuilds the level road: it clears the row, creates the pieces, lays them out, freezes the
 * layout and then adds the fill. The order matters. An active layout would place the fill as one
 * more piece of the row, and would move pieces when the sorting step changes their order.
 */
#include "game/ui/progress/ProgressBar.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/shell/levels/GameProgressService.h"

namespace UI::Progress {

void ProgressBar::Init(const Core::Levels::GameProgressService& gameProgressService) {
    Engine::RectTransform* root = _root.Get();
    if (root == nullptr) {
        return;
    }
    if (auto* layout = root->GetComponent<Engine::HorizontalLayoutGroup>()) {
        // The previous Init left the layout off, and new pieces would not be lined up without it.
        layout->SetEnabled(true);
    }
    Orvelle::Core::Extensions::TransformExtensions::Clear(*root->GetTransform());
    const auto [progress, levels] = gameProgressService.GetGameProgress();
    const float lineSize = _progressBarData.GetSize(static_cast<int>(levels.size()));
    _factory = std::make_unique<ProgressBarFactory>(_templates, root, lineSize);
    std::vector<ProgressBarItem*> items = _factory->Create(levels);
    _fillManager = std::make_unique<ProgressFillBar>(*_factory, items);
    RebuildAndDisableLayoutGroup();
    Engine::RectTransform* fill = _fillManager->Create();
    _fillManager->SetFillValue(progress);
    _sorting = std::make_unique<ProgressBarSorting>(items, fill, root);
    _sorting->ChangeSortingOrders();
}

void ProgressBar::RebuildAndDisableLayoutGroup() {
    Engine::RectTransform* root = _root.Get();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    if (auto* layout = root->GetComponent<Engine::HorizontalLayoutGroup>()) {
        layout->SetEnabled(false);
    }
}

} // namespace UI::Progress
