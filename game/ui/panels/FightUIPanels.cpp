/*
 * Builds and fills the HUDs of the boss, bonus boss and arena fights. Each BuildScene calls the
 * shared Build, which creates the panel, the bars and the buttons, and for turn-based fights a
 * gauge and a tap area as well. Later OnInit looks up the level manager, turns input on and hands
 * the record to the virtual ShowRecord, where the panel kinds differ. Boss records fill the bars,
 * icons and gauge and publish the gauge and tap area; the arena takes the opponent's stats from
 * the current level.
 */
#include "game/ui/panels/FightUIPanels.h"

#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ContainerExtensions.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/gauge/ImpactScaleViews.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"

namespace UI::Panels {

namespace {

void PlayTap() {
    if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
}

// Both anchors are set to the same point, a fraction of the parent's area, so the size delta is
// the rectangle's real size and does not stretch with the parent.
Engine::RectTransform* Child(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                             Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return rect;
}

// Raycasts are off unless asked for, so that decorative images do not take taps meant for the tap
// area or the buttons.
Engine::Image* Painted(Engine::RectTransform* rect, Engine::Color color, bool raycast = false) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// The gauge at the bottom of the screen: a dial with a green middle, a needle turning about its
// foot and the multiplier above it.
ImpactScaleData::ImpactScale* BuildGauge(Engine::Transform* parent) {
    Engine::RectTransform* gauge = Child("ImpactScale", parent, {0.5f, 0.2f}, {520, 300});
    Engine::RectTransform* dial = Child("Dial", gauge, {0.5f, 0.35f}, {480, 90});
    Painted(dial, Engine::Color(0.85f, 0.25f, 0.22f, 0.9f));
    Engine::RectTransform* sweet = Child("Middle", dial, {0.5f, 0.5f}, {200, 90});
    Painted(sweet, Engine::Color(0.95f, 0.78f, 0.20f, 0.95f));
    Engine::RectTransform* centre = Child("Centre", dial, {0.5f, 0.5f}, {70, 90});
    Painted(centre, Engine::Color(0.30f, 0.85f, 0.35f, 1.0f));
    Engine::RectTransform* pointer = Child("Pointer", gauge, {0.5f, 0.05f}, {18, 230});
    // Child centres the pivot. Moving it to the bottom edge makes the needle turn about its foot,
    // which is anchored at 0.05 of the gauge's 300 units, 15 above its lower edge.
    pointer->SetPivot({0.5f, 0.0f});
    Painted(pointer, Engine::Color::White());
    Engine::RectTransform* textRect = Child("Multiplier", gauge, {0.5f, 0.95f}, {300, 80});
    auto* text = textRect->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(64);
    text->SetColor(Engine::Color(1.0f, 0.92f, 0.55f));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // The view needs its pointer and text before the gauge is given the view, so the two
    // components are added and joined in this order.
    auto* view = gauge->GetGameObject()->AddComponent<ImpactScaleData::ImpactScaleViewBossDamage>();
    view->SetPointer(pointer);
    view->SetMultiplierTextView(text);
    auto* scale = gauge->GetGameObject()->AddComponent<ImpactScaleData::ImpactScale>();
    scale->SetView(view);
    return scale;
}

// The group that holds what the panel shows (PanelScene puts it under the root).
Engine::Transform* DummyOf(const Orvelle::Core::Ui::UiPanelBase& panel) {
    Engine::Transform* root = panel.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->GetChild(i)->GetGameObject()->Name() == "Dummy") {
            return root->GetChild(i);
        }
    }
    // With no such child the root itself serves, so callers still have a parent to build under.
    return root;
}

} // namespace

// The level manager has to be found before the record is shown, because the arena's ShowRecord
// returns early without it. With another kind of panel manager the pointer is left as it was, null
// at first.
void FightUIPanelBase::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (auto* manager = dynamic_cast<GameUIManager*>(UIManager)) {
        _gameLevelsManager = &manager->GameLevelsManager();
    }
    EnableRaycast();
    ShowRecord(data.get());
}

// A record of another type, or none, is ignored and leaves the bars and gauge as they were.
void FightUIPanelBase::ShowRecord(const Orvelle::Core::Ui::UIData* data) {
    if (const auto* record = dynamic_cast<const GameEquipmentData*>(data)) {
        ShowBossRecord(*record);
    }
}

void FightUIPanelBase::ShowBossRecord(const GameEquipmentData& record) {
    if (Bars::GameBars* bars = _gameBars.Get()) {
        bars->Init(record.PlayerStats, record.EnemyStats, record.IsBonusBoss);
    }
    if (Bars::GameBarIcons* icons = _gameBarIcons.Get()) {
        icons->Init(record.PlayerIcon, record.BossIcon);
    }
    ImpactScaleData::ImpactScale* scale = _impactScale.Get();
    if (scale != nullptr) {
        // Both the asset store and the view parts are optional here. Without the store the gauge
        // keeps the config it has.
        if (const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>()) {
            scale->SetConfig(assets->Find<ImpactScaleData::ImpactScaleConfig>("BossDamage"));
        }
        // The gauge is given its own current position again. This comes after SetConfig so that
        // whatever SetT works out from the position uses the new config.
        scale->SetT(scale->T());
    }
    // Both pointers are published on each boss record, outside the null check above, so a panel
    // without a gauge passes null under the key.
    Orvelle::Core::Extensions::ContainerExtensions::AddPanelsParams<ImpactScaleData::ImpactScale>(
        ImpactScaleKey, scale);
    Orvelle::Core::Extensions::ContainerExtensions::AddPanelsParams<Input::InstantClickNotifier>(
        ClickAreaKey, _clickArea.Get());
}

void FightUIPanelBase::HomeButtonClick() {
    // Input goes off before anything else, so a second tap cannot start another reload; OnInit
    // turns it on again.
    DisableRaycast();
    Engine::Haptics::ImpactLight();
    PlayTap();
    if (_gameLevelsManager == nullptr) {
        return;
    }
    // The index is reported before the reload is asked for, so analytics gets the level being
    // left.
    Core::Ads::GameAnalytics::AnalyticsRestartLevel(_gameLevelsManager->CurrentLevelIndex());
    _gameLevelsManager->ReloadThisLevel();
}

void FightUIPanelBase::SettingsButtonClick() {
    Engine::Haptics::ImpactLight();
    PlayTap();
    if (UIManager != nullptr) {
        UIManager->ShowUiPanel(GameScenes::Settings, false);
    }
}

// The handlers capture this, so their subscriptions are kept as members of the panel and must not
// outlive it.
void FightUIPanelBase::Wire(Engine::Button* home, Engine::Button* settings) {
    _homeButton = Engine::Ref<Engine::Button>(home);
    _settingsButton = Engine::Ref<Engine::Button>(settings);
    _homeClicked = home->OnClick.Subscribe([this] { HomeButtonClick(); });
    _settingsClicked = settings->OnClick.Subscribe([this] { SettingsButtonClick(); });
}

// The template's body is here and not in the header, so it can be instantiated only in this source
// file, by the BuildScene methods below. T must derive from FightUIPanelBase, whose private
// members are filled in here.
template <class T>
T* FightUIPanelBase::Build(const char* name, bool turnBased) {
    auto* panel = PanelScene::Create<T>(name, 10);
    Engine::Transform* dummy = DummyOf(*panel);
    if (turnBased) {
        // The tap area covers the screen under the buttons: a tap anywhere else stops the gauge.
        Engine::RectTransform* area = Child("ClickArea", dummy, {0.5f, 0.5f}, {0, 0});
        // Child made the area a point at the centre. Anchors in opposite corners with zero offsets
        // stretch it over the whole parent, whatever the screen size.
        area->SetAnchors({0, 0}, {1, 1});
        area->SetOffsetMin({0, 0});
        area->SetOffsetMax({0, 0});
        // Alpha 0 keeps the image invisible, but its raycast flag is on: it is there to catch the
        // taps for the notifier added next.
        Painted(area, Engine::Color(0, 0, 0, 0), true);
        panel->_clickArea = area->GetGameObject()->AddComponent<Input::InstantClickNotifier>();
        panel->_impactScale = BuildGauge(dummy);
    }
    Engine::RectTransform* barsRoot = Child("GameBars", dummy, {0.5f, 0.86f}, {1080, 160});
    Painted(barsRoot, Engine::Color(0.05f, 0.05f, 0.10f, 0.35f));
    auto* icons = barsRoot->GetGameObject()->AddComponent<Bars::GameBarIcons>();
    auto* bars = barsRoot->GetGameObject()->AddComponent<Bars::GameBars>();
    // One bar template is supplied for each kind, since which of them is needed is known only when
    // a record arrives and Init runs.
    bars->SetTemplates(barsRoot, Bars::GameBars::DefaultTemplate(Bars::GameBarType::Player),
                       Bars::GameBars::DefaultTemplate(Bars::GameBarType::Boss),
                       Bars::GameBars::DefaultTemplate(Bars::GameBarType::Bonus), icons);
    panel->_gameBars = bars;
    panel->_gameBarIcons = icons;
    Engine::Button* home = PanelScene::AddButton(*panel, "HomeButton", "HOME", {0.12f, 0.96f}, {200, 90},
                                                 Engine::Color(0.9f, 0.3f, 0.3f));
    Engine::Button* settings = PanelScene::AddButton(*panel, "SettingsButton", "SET", {0.88f, 0.96f},
                                                     {200, 90}, Engine::Color(0.3f, 0.45f, 0.9f));
    panel->Wire(home, settings);
    return panel;
}

void BossFightUIPanel::BuildScene() {
    Build<BossFightUIPanel>(GameScenes::BossFightUI, true);
}

void BonusLevelBossFightUIPanel::BuildScene() {
    // The counter is added after Build because it belongs to this HUD alone; the gauge, bars and
    // buttons already exist by then.
    auto* panel = Build<BonusLevelBossFightUIPanel>(GameScenes::BonusLevelBossFightUI, true);
    // The fight's takings, under the bars between the two buttons.
    Engine::RectTransform* counter = Child("WalletView", DummyOf(*panel), {0.5f, 0.765f}, {330, 110});
    Painted(counter, Engine::Color(0.08f, 0.1f, 0.16f, 0.78f))->SetSprite("PanelBackground");
    Engine::RectTransform* icon = Child("Icon", counter, {0.18f, 0.5f}, {84, 84});
    Painted(icon, Engine::Color::White())->SetSprite("Coin");
    Engine::RectTransform* textRect = Child("Money", counter, {0.62f, 0.5f}, {220, 100});
    auto* text = textRect->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(60);
    text->SetColor(Engine::Color(1.0f, 0.84f, 0.25f));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* view = counter->GetGameObject()->AddComponent<Menu::WalletView>();
    // The icon is handed over with the text because it is also where the ejected coins fly to.
    view->SetViews(text, icon);
    panel->_walletView = view;
}

void BonusLevelBossFightUIPanel::ShowRecord(const Orvelle::Core::Ui::UIData* data) {
    if (const auto* record = dynamic_cast<const BonusLevelGameEquipmentData*>(data)) {
        // The wallet is borrowed, not owned, so it must outlive its use by this panel. It is
        // stored even when there is no counter to show it.
        _wallet = record->Wallet;
        if (Menu::WalletView* view = _walletView.Get(); view != nullptr && _wallet != nullptr) {
            view->Init(*_wallet);
        }
    }
    // The base call must stay: it fills the bars and icons and publishes the gauge and the tap
    // area.
    FightUIPanelBase::ShowRecord(data);
}

void ArenaFightUIPanel::BuildScene() {
    Build<ArenaFightUIPanel>(GameScenes::ArenaFightUI, false);
}

// The base version is not called, so nothing is published for the arena. A missing record, hero
// stats or level manager leaves the bars untouched.
void ArenaFightUIPanel::ShowRecord(const Orvelle::Core::Ui::UIData* data) {
    const auto* record = dynamic_cast<const ArenaFightUIData*>(data);
    if (record == nullptr || !record->PlayerStats || _gameLevelsManager == nullptr) {
        return;
    }
    if (Bars::GameBars* bars = GameBars()) {
        // The record brings the hero's side only; the opponent's stats come from the current
        // level's mode, which is why the level manager is required above.
        bars->Init(record->PlayerStats, _gameLevelsManager->CurrentLevel().GetModeManualStats(), false);
    }
}

} // namespace UI::Panels
