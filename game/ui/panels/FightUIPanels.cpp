#include "game/ui/panels/FightUIPanels.h"

#include "engine/core/Mathf.h"
#include "engine/services/Haptics.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"

namespace UI::Panels {

namespace {

std::string StatsLine(const Core::Entities::ManualStats& stats) {
    return "DMG " + std::to_string(Engine::Mathf::TruncToInt(stats.DamageStat()->RawValue())) + "  HP " +
           std::to_string(Engine::Mathf::TruncToInt(stats.HealthPointsStat()->RawValue()));
}

} // namespace

void FightUIPanelBase::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (auto* manager = dynamic_cast<GameUIManager*>(UIManager)) {
        _gameLevelsManager = &manager->GameLevelsManager();
    }
    EnableRaycast();
    ShowRecord(data.get());
}

void FightUIPanelBase::ShowRecord(const Orvelle::Core::Ui::UIData* data) {
    const auto* record = dynamic_cast<const GameEquipmentData*>(data);
    if (record != nullptr && record->PlayerStats && record->EnemyStats) {
        SetStatsText("YOU  " + StatsLine(*record->PlayerStats) + "\nFOE  " + StatsLine(*record->EnemyStats));
    }
}

void FightUIPanelBase::SetStatsText(const std::string& text) {
    if (Engine::Text* stats = _stats.Get()) {
        stats->SetText(text);
    }
}

void FightUIPanelBase::HomeButtonClick() {
    DisableRaycast();
    Engine::Haptics::ImpactLight();
    if (_gameLevelsManager == nullptr) {
        return;
    }
    Core::Ads::GameAnalytics::AnalyticsRestartLevel(_gameLevelsManager->CurrentLevelIndex());
    _gameLevelsManager->ReloadThisLevel();
}

void FightUIPanelBase::SettingsButtonClick() {
    Engine::Haptics::ImpactLight();
    if (UIManager != nullptr) {
        UIManager->ShowUiPanel(GameScenes::Settings, false);
    }
}

void FightUIPanelBase::Wire(Engine::Button* home, Engine::Button* settings, Engine::Text* stats) {
    _homeButton = Engine::Ref<Engine::Button>(home);
    _settingsButton = Engine::Ref<Engine::Button>(settings);
    _stats = Engine::Ref<Engine::Text>(stats);
    _homeClicked = home->OnClick.Subscribe([this] { HomeButtonClick(); });
    _settingsClicked = settings->OnClick.Subscribe([this] { SettingsButtonClick(); });
}

template <class T>
T* FightUIPanelBase::Build(const char* name) {
    auto* panel = PanelScene::Create<T>(name, 10);
    Engine::Text* stats =
        PanelScene::AddText(*panel, "Stats", {0.5f, 0.9f}, {900, 130}, 44, Engine::Color(1.0f, 0.92f, 0.55f));
    Engine::Button* home = PanelScene::AddButton(*panel, "HomeButton", "HOME", {0.12f, 0.96f}, {200, 90},
                                                 Engine::Color(0.9f, 0.3f, 0.3f));
    Engine::Button* settings = PanelScene::AddButton(*panel, "SettingsButton", "SET", {0.88f, 0.96f},
                                                     {200, 90}, Engine::Color(0.3f, 0.45f, 0.9f));
    panel->Wire(home, settings, stats);
    return panel;
}

void BossFightUIPanel::BuildScene() {
    Build<BossFightUIPanel>(GameScenes::BossFightUI);
}

void BonusLevelBossFightUIPanel::BuildScene() {
    Build<BonusLevelBossFightUIPanel>(GameScenes::BonusLevelBossFightUI);
}

void ArenaFightUIPanel::BuildScene() {
    Build<ArenaFightUIPanel>(GameScenes::ArenaFightUI);
}

void ArenaFightUIPanel::ShowRecord(const Orvelle::Core::Ui::UIData* data) {
    const auto* record = dynamic_cast<const ArenaFightUIData*>(data);
    if (record != nullptr && record->PlayerStats) {
        SetStatsText("YOU  " + StatsLine(*record->PlayerStats) + "\nMONSTERS  " +
                     std::to_string(record->DefinedMonsters));
    }
}

} // namespace UI::Panels
