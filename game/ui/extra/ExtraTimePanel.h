#pragma once

#include "game/ui/extra/ExtraScreenPanel.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>
#include <string>

namespace UI::Extra {

/// "ExtraTime": when the stage timer runs out, more time for a rewarded ad. The stage stands
/// still (every registered pause handler) while the offer is open; a watched ad runs the record's
/// Reward (the extra time starts), hides the offer and resumes the stage; declining, or the end of
/// the countdown, runs Skip (the stage ends) without resuming it.
class ExtraTimePanel final : public ExtraScreenPanel {
public:
    /// The ad button's text: "+15s", "+7.5s".
    [[nodiscard]] static std::string ButtonText(float additionalTime);

    /// The ad was watched to the end.
    void AddExtraTime();

    static void BuildScene(const ExtraScreenDataConfig& config);

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnSkip() override;

private:
    std::shared_ptr<Panels::ExtraTimeUIData> _data;
    Core::Pause::IPauseService* _pauseService = nullptr;
};

} // namespace UI::Extra
