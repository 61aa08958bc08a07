/*
 * Offers more time for an ad while the game is paused. OnInit checks the data, opens the shared
 * offer screen and pauses through the service that came with the data. A paid ad leads to
 * AddExtraTime, which grants the reward, hides the panel and unpauses; a skip runs the Skip
 * callback and hides the panel.
 */
#include "game/ui/extra/ExtraTimePanel.h"

#include "engine/core/Debug.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/shell/pause/IPauseService.h"
#include "game/ui/panels/GameScenes.h"

#include <sstream>

namespace UI::Extra {

std::string ExtraTimePanel::ButtonText(float additionalTime) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros: 10.0 gives "+10s" and 7.5 gives "+7.5s".
    out << '+' << additionalTime << 's';
    return out.str();
}

void ExtraTimePanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    _data = std::dynamic_pointer_cast<Panels::ExtraTimeUIData>(data);
    if (!_data) {
        Engine::Debug::LogError("ExtraTime opened without its offer");
        return;
    }
    // Looked up when the reward fires, since the panel may be gone by then.
    Engine::Ref<ExtraTimePanel> self(this);
    auto reward = std::make_shared<Core::Ads::ExtraTimeAdsReward>([self] {
        if (ExtraTimePanel* panel = self.Get()) {
            panel->AddExtraTime();
        }
    });
    Open(reward, ButtonText(_data->AdditionalTime));
    _pauseService = _data->PauseService;
    if (_pauseService != nullptr) {
        _pauseService->Pause();
    }
}

void ExtraTimePanel::AddExtraTime() {
    if (!_data || !Answer()) {
        return;
    }
    if (_data->Reward) {
        // Granted before the unpause below, so the game resumes with the reward already applied.
        _data->Reward();
    }
    HideSelf();
    if (_pauseService != nullptr) {
        _pauseService->Unpause();
    }
}

void ExtraTimePanel::OnSkip() {
    if (!_data) {
        return;
    }
    if (_data->Skip) {
        _data->Skip();
    }
    HideSelf();
}

void ExtraTimePanel::BuildScene(const ExtraScreenDataConfig& config) {
    Build<ExtraTimePanel>(Panels::GameScenes::ExtraTime, "More time?", config);
}

} // namespace UI::Extra
