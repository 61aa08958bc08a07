#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>

namespace UI::Panels {

/// "GameEquipment", the HUD of the equipping stage: the countdown as minutes and seconds and the
/// hero's stats against the opponent's. Opened with a PrepareGameEquipmentData as the level loads
/// (full time shown), re-initialised with a ForceGameEquipmentData when the stage starts (the
/// bars follow the hero's live stats).
class GameEquipmentPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:

    /// Seconds as "m:ss", rounded up so the last second reads 0:01.
    [[nodiscard]] static std::string TimerText(float seconds);

    static void BuildScene();

    [[nodiscard]] Engine::Text* TimerView() const { return _timer.Get(); }
    [[nodiscard]] Engine::Text* StatsView() const { return _stats.Get(); }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;

private:
    void ShowStats(const GameEquipmentData& data);

    Engine::Ref<Engine::Text> _timer;
    Engine::Ref<Engine::Text> _stats;
    std::shared_ptr<PrepareGameEquipmentData> _prepareGameEquipmentData;
    Engine::Subscription _timerChanged;
};

} // namespace UI::Panels
