#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/progress/ProgressBarData.h"
#include "game/ui/progress/ProgressBarFactory.h"
#include "game/ui/progress/ProgressBarSorting.h"
#include "game/ui/progress/ProgressFillBar.h"

#include <memory>

namespace Core::Levels {
class GameProgressService;
}

namespace UI::Progress {

/// The road of levels in the menu: the stretch to the next boss or bonus level as markers joined
/// by line pieces, laid out once by the root's horizontal layout (then frozen), and a fill line
/// from the first marker showing how far along it the player is.
class ProgressBar final : public Engine::Component {
public:
    /// Rebuilds the road from the progress service.
    void Init(const Core::Levels::GameProgressService& gameProgressService);
    /// Lays the row out now, then switches the layout off.
    void RebuildAndDisableLayoutGroup();

    [[nodiscard]] ProgressFillBar* FillManager() const { return _fillManager.get(); }
    [[nodiscard]] Engine::RectTransform* Root() const { return _root.Get(); }

    // Authoring.
    void SetViews(Engine::RectTransform* root, ProgressBarTemplates templates, const ProgressBarData& data) {
        _root = root;
        _templates = std::move(templates);
        _progressBarData = data;
    }

private:
    Engine::Ref<Engine::RectTransform> _root;
    ProgressBarTemplates _templates;
    ProgressBarData _progressBarData;
    std::unique_ptr<ProgressBarFactory> _factory;
    std::unique_ptr<ProgressBarSorting> _sorting;
    std::unique_ptr<ProgressFillBar> _fillManager;
};

} // namespace UI::Progress
