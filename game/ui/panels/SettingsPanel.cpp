/*
 * Builds the settings popup from code and connects its switches and buttons to the pause service,
 * the settings service and the SDK. BuildScene lays out the objects and subscribes the clicks,
 * Construct fetches the services and the policy address, and OnInit pauses the game and loads the
 * current states into the switches. Changes in a switch come back through a shared settings event,
 * which this panel answers with feedback only. Close fades and hides the panel, while the pause
 * and the event subscription last until OnDestroy.
 */
#include "game/ui/panels/SettingsPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CoreUiEvents.h"
#include "framework/ui/UiManager.h"
#include "game/shell/pause/IPauseService.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/panels/SettingsPanelConfig.h"

namespace UI::Panels {

using Orvelle::Core::Ui::SettingsButton;
using Orvelle::Core::Ui::SettingsType;

namespace {

constexpr float FadeSeconds = 0.2f;

// Looks through the root's direct children only and falls back to the panel's own object, so the
// result can be used as a parent without a null check.
Engine::GameObject* DummyOf(Orvelle::Core::Ui::UiPanelBase& panel) {
    Engine::Transform* root = panel.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->GetChild(i)->GetGameObject()->Name() == "Dummy") {
            return root->GetChild(i)->GetGameObject();
        }
    }
    return panel.GetGameObject();
}

// With both anchors on the same point the size delta is the real size, and the zero anchored
// position puts the element's centre on that point.
Engine::GameObject* AddPlaced(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return object;
}

// Makes one row: a left-aligned caption centred at 0.36 of the width and the switch at 0.68, both
// at height y. The off sprite is only the starting picture; the saved state is passed in by
// OnInit.
SettingsButton* AddSwitch(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& name,
                          const std::string& label, float y) {
    Engine::Text* caption =
        PanelScene::AddText(panel, name + "Label", {0.36f, y}, {420, 100}, 56, Engine::Color::White());
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    caption->SetText(label);
    Engine::GameObject* object = AddPlaced(DummyOf(panel)->GetTransform(), name, {0.68f, y}, {220, 96});
    object->AddComponent<Engine::Image>()->SetSprite("ToggleOff");
    auto* button = object->AddComponent<SettingsButton>();
    button->SetStateSprites(Engine::Sprite{"ToggleOn", {200, 88}}, Engine::Sprite{"ToggleOff", {200, 88}});
    return button;
}

} // namespace

void SettingsPanel::BuildScene() {
    auto* panel = PanelScene::Create<SettingsPanel>(GameScenes::Settings, 40);
    Engine::GameObject* dummy = DummyOf(*panel);
    // The shade over the game takes every touch outside the card.
    Engine::GameObject* shade =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Shade", dummy->GetTransform());
    auto* shadeRect = Engine::RectTransform::Of(shade);
    // Anchoring to opposite corners with zero offsets makes the shade fill its parent at any size.
    shadeRect->SetAnchors({0, 0}, {1, 1});
    shadeRect->SetOffsetMin({0, 0});
    shadeRect->SetOffsetMax({0, 0});
    shade->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.02f, 0.03f, 0.06f, 0.72f));
    AddPlaced(dummy->GetTransform(), "Card", {0.5f, 0.5f}, {900, 1240})
        ->AddComponent<Engine::Image>()
        ->SetSprite("PanelBackground");
    PanelScene::AddText(*panel, "Title", {0.5f, 0.78f}, {800, 130}, 84, Engine::Color(1.0f, 0.85f, 0.3f))
        ->SetText("SETTINGS");

    // The rows are 0.08 of the parent's height apart, from 0.665 down to 0.505. The references
    // must be filled here because OnInit uses all three switches without a null check.
    panel->_musicButton = Engine::Ref<SettingsButton>(AddSwitch(*panel, "MusicButton", "MUSIC", 0.665f));
    panel->_soundButton = Engine::Ref<SettingsButton>(AddSwitch(*panel, "SoundButton", "SOUND", 0.585f));
    panel->_hapticButton = Engine::Ref<SettingsButton>(AddSwitch(*panel, "HapticButton", "HAPTICS", 0.505f));

    const Engine::Color blue(0.2f, 0.45f, 0.9f);
    panel->_withdrawButton = Engine::Ref<Engine::Button>(
        PanelScene::AddButton(*panel, "WithdrawButton", "WITHDRAW CONSENT", {0.5f, 0.42f}, {680, 100}, blue));
    panel->_privacyPolicyButton = Engine::Ref<Engine::Button>(PanelScene::AddButton(
        *panel, "PrivacyPolicyButton", "PRIVACY POLICY", {0.5f, 0.355f}, {680, 100}, blue));
    panel->_supportButton = Engine::Ref<Engine::Button>(
        PanelScene::AddButton(*panel, "SupportButton", "SUPPORT", {0.5f, 0.29f}, {680, 100}, blue));
    panel->_closeButton = Engine::Ref<Engine::Button>(PanelScene::AddButton(
        *panel, "CloseButton", "CLOSE", {0.5f, 0.245f}, {420, 100}, Engine::Color(0.9f, 0.3f, 0.3f)));

    // Handlers capture the raw panel pointer, so the subscriptions live in the panel's own _clicks
    // bag.
    panel->_clicks += panel->_withdrawButton->OnClick.Subscribe([panel] { panel->WithDrawButtonClick(); });
    panel->_clicks +=
        panel->_privacyPolicyButton->OnClick.Subscribe([panel] { panel->PrivacyPolicyButtonClick(); });
    panel->_clicks += panel->_supportButton->OnClick.Subscribe([panel] { panel->SupportButtonClick(); });
    panel->_clicks += panel->_closeButton->OnClick.Subscribe([panel] { panel->Close(); });
}

// Every dependency is optional. A missing service leaves a null pointer that OnInit and OnDestroy
// check for, and a missing configuration leaves the policy address at its default.
void SettingsPanel::Construct(Engine::DiContainer& container) {
    _pauseService = container.TryResolve<Core::Pause::IPauseService>();
    _settingsService = container.TryResolve<Core::Settings::SettingsService>();
    if (const auto* assets = container.TryResolve<Engine::Assets>()) {
        if (const auto* config = assets->Find<SettingsPanelConfig>(GameScenes::Settings)) {
            _privacyPolicyUrl = config->PrivacyPolicyUrl;
        }
    }
}

void SettingsPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData>) {
    // _paused records that this panel holds a pause, so a repeated init does not pause again and
    // OnDestroy releases exactly the one that was taken.
    if (_pauseService != nullptr && !_paused) {
        _pauseService->Pause();
        _paused = true;
    }
    // Without a settings service all three switches are shown as off.
    const bool music = _settingsService != nullptr && _settingsService->Music;
    const bool sound = _settingsService != nullptr && _settingsService->Sound;
    const bool vibration = _settingsService != nullptr && _settingsService->Vibration;
    _musicButton->Init(SettingsType::Music, music);
    _soundButton->Init(SettingsType::Sound, sound);
    _hapticButton->Init(SettingsType::Vibro, vibration);
    // The event is not owned by the panel and the handler captures this, so the subscription has
    // to be dropped in OnDestroy. On a first init it is made after the switches are set up, so
    // their setup cannot trigger the tap feedback.
    _settingsChanged = Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Subscribe(
        [this](SettingsType setting, bool state) { OnSettingChanged(setting, state); });

    _supportButton->GetGameObject()->SetActive(false);
    // The SDK may have no answer about consent yet; an unknown result counts as not applicable and
    // hides the button.
    _withdrawButton->GetGameObject()->SetActive(Engine::PublisherSdk::IsConsentApplicable().value_or(false));

    // Without a canvas group the panel simply appears with no fade.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Tweens::Fade(group, 1, FadeSeconds);
    }
}

// Drops the event handler before the panel goes, then gives back the pause if one was taken.
// Clearing _paused keeps a second call from unpausing twice.
void SettingsPanel::OnDestroy() {
    _settingsChanged.Reset();
    if (_paused && _pauseService != nullptr) {
        _pauseService->Unpause();
    }
    _paused = false;
}

void SettingsPanel::TapFeedback() {
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
}

// Both arguments are ignored: the same feedback is given for any switch and either state, and
// nothing is stored here.
void SettingsPanel::OnSettingChanged(SettingsType, bool) {
    TapFeedback();
}

void SettingsPanel::WithDrawButtonClick() {
    TapFeedback();
    Engine::PublisherSdk::WithdrawConsent();
}

void SettingsPanel::PrivacyPolicyButtonClick() {
    TapFeedback();
    // Only a web page of the configuration is handed to the platform.
    if (_privacyPolicyUrl.rfind("https://", 0) == 0 || _privacyPolicyUrl.rfind("http://", 0) == 0) {
        Engine::Application::OpenURL(_privacyPolicyUrl);
    } else {
        Engine::Debug::LogWarning("The privacy policy address is not a web page: \"" + _privacyPolicyUrl +
                                  "\"");
    }
}

void SettingsPanel::SupportButtonClick() {
    TapFeedback();
    Engine::PublisherSdk::OpenSupportPage("");
}

void SettingsPanel::Close() {
    // Without a manager nothing could hide the panel, so this returns before input is switched off
    // and leaves the panel usable.
    if (UIManager == nullptr) {
        return;
    }
    // Keeps further taps away from the buttons during the 0.2 s fade-out.
    DisableRaycast();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        UIManager->HidePanel(GameScenes::Settings);
        return;
    }
    // Hiding waits for the end of the fade, and the manager is checked again because it may have
    // changed by then.
    Engine::Tweens::Fade(group, 0, FadeSeconds).OnComplete([this] {
        if (UIManager != nullptr) {
            UIManager->HidePanel(GameScenes::Settings);
        }
    });
}

} // namespace UI::Panels
