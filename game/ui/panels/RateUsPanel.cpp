/*
 * Builds the rate-us popup from code and runs it from the first star tap to the hand-over to the
 * SDK. BuildScene creates the objects and stores references to them in the panel; OnInit later
 * gives the stars their tap logic and schedules the close cross. Taps on stars go through
 * SetStars, which holds the rating that Rate reads. Rate and the cross both end in Close, which
 * fades the panel out and has the manager hide it.
 */
#include "game/ui/panels/RateUsPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/panels/ButtonShake.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"

namespace UI::Panels {

using Orvelle::Core::Ui::ButtonController;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr int StarCount = 5;

// Searches only the direct children of the panel's root. When none is named "Dummy" the panel's
// own object is returned, so callers get a parent without a null check.
Engine::GameObject* DummyOf(Orvelle::Core::Ui::UiPanelBase& panel) {
    Engine::Transform* root = panel.GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (root->GetChild(i)->GetGameObject()->Name() == "Dummy") {
            return root->GetChild(i)->GetGameObject();
        }
    }
    return panel.GetGameObject();
}

// Both anchors sit on one point, given as a fraction of the parent, so the size delta is the
// element's full size and a zero anchored position centres it on that point.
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

} // namespace

std::string RateUsPanel::StorePage() {
    return "market://details?id=" + Engine::Application::Identifier();
}

void RateUsPanel::BuildScene() {
    auto* panel = PanelScene::Create<RateUsPanel>(GameScenes::RateUs, 40);
    Engine::GameObject* dummy = DummyOf(*panel);
    Engine::GameObject* shade =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Shade", dummy->GetTransform());
    auto* shadeRect = Engine::RectTransform::Of(shade);
    // Anchors on opposite corners with zero offsets stretch the shade to its parent's full size,
    // whatever that is.
    shadeRect->SetAnchors({0, 0}, {1, 1});
    shadeRect->SetOffsetMin({0, 0});
    shadeRect->SetOffsetMax({0, 0});
    shade->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.02f, 0.03f, 0.06f, 0.72f));
    AddPlaced(dummy->GetTransform(), "Card", {0.5f, 0.53f}, {940, 760})
        ->AddComponent<Engine::Image>()
        ->SetSprite("PanelBackground");
    PanelScene::AddText(*panel, "Title", {0.5f, 0.665f}, {780, 110}, 64, Engine::Color(1.0f, 0.85f, 0.3f))
        ->SetText("ENJOYING THE GAME?");
    PanelScene::AddText(*panel, "Question", {0.5f, 0.612f}, {860, 90}, 46, Engine::Color::White())
        ->SetText("Tap a star to rate us");

    for (int i = 0; i < StarCount; ++i) {
        // The row is centred on the third star, with 0.16 of the parent's width between
        // neighbours: i = 0 lands at 0.18, i = 2 at 0.5 and i = 4 at 0.82. Names count from 1
        // while the stars list counts from 0.
        Engine::GameObject* star = AddPlaced(dummy->GetTransform(), "Star" + std::to_string(i + 1),
                                             {0.5f + (i - 2) * 0.16f, 0.535f}, {150, 150});
        star->AddComponent<Engine::Image>()->SetSprite(panel->nonActiveStar);
        panel->stars.emplace_back(star->AddComponent<ButtonController>());
        star->AddComponent<ButtonShake>();
    }

    Engine::Button* rate = PanelScene::AddButton(*panel, "RateButton", "RATE", {0.5f, 0.42f}, {460, 120},
                                                 Engine::Color(0.23f, 0.71f, 0.36f));
    // Hidden until SetStars sees the first real pick, so nobody can send a rating before choosing
    // one.
    rate->GetGameObject()->SetActive(false);
    panel->_rateButton = Engine::Ref<Engine::Button>(rate);

    Engine::GameObject* cross = AddPlaced(dummy->GetTransform(), "Cross", {0.9f, 0.722f}, {110, 110});
    auto* crossImage = cross->AddComponent<Engine::Image>();
    crossImage->SetSprite("CloseCross");
    panel->crossImage = Engine::Ref<Engine::Image>(crossImage);
    panel->_crossButton = Engine::Ref<Engine::Button>(cross->AddComponent<Engine::Button>());

    // The handlers capture the raw panel pointer, so their subscriptions are kept in the panel's
    // own _clicks bag.
    panel->_clicks += rate->OnClick.Subscribe([panel] { panel->Rate(); });
    panel->_clicks += panel->_crossButton->OnClick.Subscribe([panel] { panel->Close(); });
}

void RateUsPanel::TapFeedback() {
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
}

void RateUsPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData>) {
    DisableRaycast();
    // The cross needs its own switch besides the panel's: input returns after the 0.25 s fade,
    // while the cross is still transparent, and without this an unseen button could be tapped.
    if (Engine::Image* cross = crossImage.Get()) {
        cross->SetRaycastTarget(false);
        cross->SetColor(Engine::Color(1, 1, 1, 0));
    }
    Engine::Debug::Log("Play ui animation");
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Tweens::Fade(group, 1, FadeSeconds).OnComplete([this] { EnableRaycast(); });
    } else {
        // With no canvas group there is no fade to wait for, so input comes back at once;
        // otherwise the panel would stay deaf to touches.
        EnableRaycast();
    }
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (ButtonController* star = stars[static_cast<size_t>(i)].Get()) {
            // Each star's logic captures its own copy of i, so a tap on the third star calls
            // SetStars(2) and makes the rating 3.
            star->SetButtonLogic(
                [this, i] {
                    TapFeedback();
                    if (ButtonController* tapped = stars[static_cast<size_t>(i)].Get()) {
                        tapped->GetComponent<ButtonShake>()->Shake(false);
                    }
                    SetStars(i);
                },
                nullptr, "Star" + std::to_string(i + 1), nullptr);
        }
    }
    // Draws the stars unlit and sets the rating to 0; an index of -1 leaves SetStars before it
    // touches the rate button.
    SetStars(-1);
    // The cross: after the delay it fades in and starts taking touches.
    Engine::Tweens::DelayedCall(delayToShowCrossOnRateUs,
                                [cross = crossImage, duration = crossColorAnimationDuration] {
                                    // The delayed call holds copies of the image reference and the
                                    // duration, not the panel, and does nothing if the image can
                                    // no longer be reached.
                                    if (Engine::Image* image = cross.Get()) {
                                        Engine::Tweens::ColorTo(image, Engine::Color(1, 1, 1, 1), duration);
                                        // Touches are accepted as the fade-in starts, not when it
                                        // ends. With the default timings the cross works from 1.0
                                        // s and is fully opaque at 1.5 s.
                                        image->SetRaycastTarget(true);
                                    }
                                });
}

// Turns the 0-based index into a 1-based rating and repaints the whole row, so a lower second pick
// also puts stars out. For index 2 the rating is 3, stars 0 to 2 are lit and stars 3 and 4 are
// not.
void RateUsPanel::SetStars(int index) {
    _userRate = index + 1;
    for (int j = 0; j < static_cast<int>(stars.size()); ++j) {
        if (ButtonController* star = stars[static_cast<size_t>(j)].Get()) {
            star->GetComponent<Engine::Image>()->SetSprite(j <= index ? activeStar : nonActiveStar);
        }
    }
    // The flag stays set after the first pick, so later picks change the rating without replaying
    // the button's entrance.
    if (index == -1 || _isRateButtonAvailable) {
        return;
    }
    _isRateButtonAvailable = true;
    if (Engine::Button* rate = _rateButton.Get()) {
        Engine::Transform* transform = rate->GetTransform();
        rate->GetGameObject()->SetActive(true);
        // The small starting scale must be set before the tween, which grows from it to full size;
        // OutBack overshoots slightly before settling.
        transform->SetLocalScale(Engine::Vector3(0.2f, 0.2f, 1));
        Engine::Tweens::Scale(transform, Engine::Vector3(1, 1, 1), 0.3f).SetEase(Engine::Ease::OutBack);
    }
}

// A rating of 4 or 5 opens the store page first; 1 to 3 goes straight to closing.
void RateUsPanel::Rate() {
    TapFeedback();
    if (_userRate > 3) {
        Engine::Application::OpenURL(StorePage());
    }
    Close();
}

// Works once: _closing turns away repeated calls, so the SDK popup is requested a single time
// through this path and only one fade-out runs. Input goes off first to keep taps out of the
// fading panel.
void RateUsPanel::Close() {
    if (_closing) {
        return;
    }
    _closing = true;
    DisableRaycast();
    TapFeedback();
    Engine::PublisherSdk::ShowRateAppPopup(0);
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        if (UIManager != nullptr) {
            UIManager->HidePanel(GameScenes::RateUs);
        }
        return;
    }
    Engine::Tweens::Fade(group, 0, FadeSeconds).OnComplete([this] {
        // The manager is checked when the fade ends, because this runs later than the call to
        // Close.
        if (UIManager != nullptr) {
            UIManager->HidePanel(GameScenes::RateUs);
        }
    });
}

// Only asks for the SDK popup; unlike Close it neither sets _closing nor hides the panel.
void RateUsPanel::CompleteRateUs() {
    Engine::PublisherSdk::ShowRateAppPopup(0);
}

} // namespace UI::Panels
