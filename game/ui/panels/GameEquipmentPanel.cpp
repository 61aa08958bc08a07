#include "game/ui/panels/GameEquipmentPanel.h"

#include "engine/core/Mathf.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/shell/tools/Timer.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"

#include <cmath>

namespace UI::Panels {

std::string GameEquipmentPanel::TimerText(float seconds) {
    const int whole = seconds > 0.0f ? Engine::Mathf::CeilToInt(seconds) : 0;
    const int rest = whole % 60;
    return std::to_string(whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void GameEquipmentPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (auto prepare = std::dynamic_pointer_cast<PrepareGameEquipmentData>(data)) {
        _prepareGameEquipmentData = prepare;
        _timerChanged.Reset();
        if (Engine::Text* timer = _timer.Get()) {
            timer->SetText(TimerText(prepare->Timer->MaxTime()));
            _timerChanged = prepare->Timer->CurrentTime.OnValueChanged().Subscribe([this](float seconds) {
                if (Engine::Text* view = _timer.Get()) {
                    view->SetText(TimerText(seconds));
                }
            });
        }
        ShowStats(*prepare);
    } else if (auto force = std::dynamic_pointer_cast<ForceGameEquipmentData>(data)) {
        ShowStats(*force);
    }
}

void GameEquipmentPanel::ShowStats(const GameEquipmentData& data) {
    Engine::Text* view = _stats.Get();
    if (view == nullptr || !data.PlayerStats || !data.EnemyStats) {
        return;
    }
    const auto line = [](const Core::Entities::ManualStats& stats) {
        return "DMG " + std::to_string(Engine::Mathf::TruncToInt(stats.DamageStat()->RawValue())) + "  HP " +
               std::to_string(Engine::Mathf::TruncToInt(stats.HealthPointsStat()->RawValue()));
    };
    view->SetText("YOU  " + line(*data.PlayerStats) + "\nFOE  " + line(*data.EnemyStats));
}

void GameEquipmentPanel::BuildScene() {
    auto* panel = PanelScene::Create<GameEquipmentPanel>(GameScenes::GameEquipment, 10);
    panel->_timer = Engine::Ref<Engine::Text>(
        PanelScene::AddText(*panel, "Timer", {0.5f, 0.94f}, {400, 120}, 96, Engine::Color::White()));
    panel->_stats = Engine::Ref<Engine::Text>(PanelScene::AddText(*panel, "Stats", {0.5f, 0.86f}, {900, 130},
                                                                  44, Engine::Color(1.0f, 0.92f, 0.55f)));
}

} // namespace UI::Panels
