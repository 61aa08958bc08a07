#pragma once

#include "game/ui/extra/ExtraScreenPanel.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>
#include <string>

namespace UI::Extra {

/// "ExtraHit": when the hero dies in the boss fight, an extra hit for a rewarded ad (see
/// ExtraHitUIData for how the battle opens it). Nothing is paused.
class ExtraHitPanel final : public ExtraScreenPanel {
public:
    /// The ad was watched to the end.
    void AddExtraHit();

    static void BuildScene(const ExtraScreenDataConfig& config);

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnSkip() override;

private:
    std::string _hitText = "+HIT";
    std::shared_ptr<Panels::ExtraHitUIData> _data;
};

} // namespace UI::Extra
