/*
 * Offers an extra hit: OnInit checks the data and opens the shared offer screen, then either the
 * ad's reward leads to AddExtraHit or a skip leads to OnSkip. Each calls the matching callback, if
 * set, and hides the panel.
 */
#include "game/ui/extra/ExtraHitPanel.h"

#include "engine/core/Debug.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/ui/panels/GameScenes.h"

namespace UI::Extra {

void ExtraHitPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    _data = std::dynamic_pointer_cast<Panels::ExtraHitUIData>(data);
    if (!_data) {
        Engine::Debug::LogError("ExtraHit opened without its offer");
        return;
    }
    // The reward may outlive the panel, so it holds a Ref and looks the panel up when it fires.
    Engine::Ref<ExtraHitPanel> self(this);
    auto reward = std::make_shared<Core::Ads::ExtraHitAdsReward>([self] {
        if (ExtraHitPanel* panel = self.Get()) {
            panel->AddExtraHit();
        }
    });
    Open(reward, _hitText);
}

void ExtraHitPanel::AddExtraHit() {
    // The data is tested first, so a panel without an offer doesn't use up its answer.
    if (!_data || !Answer()) {
        return;
    }
    if (_data->Reward) {
        _data->Reward();
    }
    HideSelf();
}

void ExtraHitPanel::OnSkip() {
    if (!_data) {
        return;
    }
    if (_data->Skip) {
        _data->Skip();
    }
    HideSelf();
}

void ExtraHitPanel::BuildScene(const ExtraScreenDataConfig& config) {
    Build<ExtraHitPanel>(Panels::GameScenes::ExtraHit, "One more hit?", config);
}

} // namespace UI::Extra
