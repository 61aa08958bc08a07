/*
 * Builds the screen shared by the offers and makes sure an offer is answered once. Layout creates
 * the views and stores references to the parts that Open later starts: the answer buttons and the
 * countdown. The decline button and the end of the countdown both go through Skip, while a derived
 * panel's reward path calls Answer itself. Whichever comes first sets the shared answered flag,
 * and the derived class then runs its callback and calls HideSelf.
 */
#include "game/ui/extra/ExtraScreenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/buttons/AdsButton.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"

namespace UI::Extra {

void ExtraScreenPanel::Open(std::shared_ptr<Orvelle::Core::Ads::AdsReward> reward,
                            const std::string& buttonText) {
    // Undoes what an earlier Answer left behind, the flag and the disabled input, so the same
    // panel can be opened again.
    _answered = false;
    EnableRaycast();
    if (ExtraScreenAdsButton* button = _extraScreenAdsButton.Get()) {
        button->Init(std::move(reward), buttonText, _extraScreenDataConfig);
    }
    if (ExtraScreenTimeLoader* loader = _extraScreenTimeLoader.Get()) {
        // Subscribed before the countdown starts, so its end is heard however short the time is.
        _complete = loader->Complete.Subscribe([this] { Skip(); });
        loader->Init(_extraScreenDataConfig.TimeToHideScreen);
    }
}

bool ExtraScreenPanel::Answer() {
    if (_answered) {
        return false;
    }
    // Set before the effects below, so a call that comes back in while they run already gets
    // false.
    _answered = true;
    DisableRaycast();
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
    if (ExtraScreenTimeLoader* loader = _extraScreenTimeLoader.Get()) {
        // A stopped loader doesn't raise Complete, so the countdown can't ask for a skip after the
        // answer.
        loader->Stop();
    }
    return true;
}

void ExtraScreenPanel::Skip() {
    // OnSkip runs with the answer already taken, so overrides must not call Answer again: it would
    // return false.
    if (Answer()) {
        OnSkip();
    }
}

void ExtraScreenPanel::HideSelf() {
    if (UIManager != nullptr) {
        UIManager->HidePanel(Scene());
    }
}

void ExtraScreenPanel::DeInit() {
    // Only the countdown's subscription is dropped, because Open makes it anew. The decline
    // button's is made once in Layout and has to stay for the next opening.
    _complete.Reset();
}

// Creates the views from the outside in, as each child needs its parent's transform: card, ring
// and buttons, then the ad button's contents. The references are stored in the panel at the end;
// Open skips a part whose reference is empty.
void ExtraScreenPanel::Layout(ExtraScreenPanel& panel, const std::string& title) {
    using Panels::PanelScene;
    // The dimmed screen takes every touch, so nothing under the offer (settings included) can be
    // pressed while it is open.
    Engine::Image* dim =
        PanelScene::AddImage(panel, "Dim", {0.5f, 0.5f}, {4000, 4000}, Engine::Color(0, 0, 0, 0.72f));
    dim->SetRaycastTarget(true);
    Engine::Image* card =
        PanelScene::AddImage(panel, "Card", {0.5f, 0.52f}, {860, 900},
                             Engine::Color(0.16f, 0.2f, 0.3f, 0.97f), nullptr, "PanelBackground");
    Engine::Transform* cardRoot = card->GetTransform();
    PanelScene::AddTextUnder(cardRoot, "Title", {0.5f, 0.88f}, {800, 120}, 76,
                             Engine::Color(1.0f, 0.87f, 0.35f))
        ->SetText(title);

    Engine::Image* ringBack = PanelScene::AddImage(panel, "RingBack", {0.5f, 0.58f}, {300, 300},
                                                   Engine::Color(1, 1, 1, 0.15f), cardRoot, "Disc");
    Engine::Image* ring =
        PanelScene::AddImage(panel, "Ring", {0.5f, 0.5f}, {300, 300}, Engine::Color(0.35f, 0.85f, 0.45f),
                             ringBack->GetTransform(), "Disc");
    // The fill amount set by the loader shows as an arc only with a filled type; this one is
    // radial and starts at the top.
    ring->SetType(Engine::Image::Type::Filled);
    ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
    ring->SetFillOrigin(Engine::Image::Origin360::Top);
    // The loader sits on the ring's own object and drives that same image.
    auto* loader = ring->GetGameObject()->AddComponent<ExtraScreenTimeLoader>();
    loader->SetFillImage(ring);

    // The button's own label is left empty; the text created below is handed to SetViews, and Open
    // fills it in.
    auto* adsButton = PanelScene::AddButtonOf<Orvelle::Core::Ui::AdsButton>(
        panel, "AdsButton", "", {0.5f, 0.3f}, {620, 170}, Engine::Color(0.2f, 0.7f, 0.3f), cardRoot);
    Engine::Transform* adsRoot = adsButton->GetTransform();
    Engine::Text* adsText =
        PanelScene::AddTextUnder(adsRoot, "AdsText", {0.58f, 0.5f}, {420, 150}, 84, Engine::Color::White());
    Engine::Image* adIcon = PanelScene::AddImage(panel, "AdIcon", {0.15f, 0.5f}, {110, 110},
                                                 Engine::Color::White(), adsRoot, "ad_icon");
    Engine::Image* adLoading = PanelScene::AddImage(panel, "AdLoading", {0.15f, 0.5f}, {90, 90},
                                                    Engine::Color(1, 1, 1, 0.6f), adsRoot, "ad_loading");
    adsButton->InitAdsButtons(adIcon->GetGameObject(), adLoading->GetGameObject());
    using State = Orvelle::Core::Ui::AdsButton::AdsState;
    adsButton->InitAdsStates(State::Loading, State::Ready, State::Ready, State::Ready, State::Loading,
                             Orvelle::Core::Ui::AdsButton::AfterClickNoAdsLogic::LoadingState);

    Engine::GameObject* noThanksRoot = PanelScene::AddGroup(cardRoot, "NoThanks", {0.5f, 0.1f}, {520, 130});
    // The group wraps the whole decline button, so alpha and input change for its background and
    // label together. It starts invisible and deaf to touches until ShowSkipButton.
    auto* noThanksGroup = noThanksRoot->AddComponent<Engine::CanvasGroup>();
    noThanksGroup->SetAlpha(0.0f);
    noThanksGroup->SetInteractable(false);
    noThanksGroup->SetBlocksRaycasts(false);
    Engine::Button* noThanks = PanelScene::AddButtonOf<Engine::Button>(
        panel, "NoThanksButton", "No, thanks", {0.5f, 0.5f}, {520, 130}, Engine::Color(0.35f, 0.38f, 0.45f),
        noThanksRoot->GetTransform());

    auto* answers = card->GetGameObject()->AddComponent<ExtraScreenAdsButton>();
    answers->SetViews(adsButton, adsText, noThanksGroup);
    panel._extraScreenAdsButton = Engine::Ref<ExtraScreenAdsButton>(answers);
    panel._extraScreenTimeLoader = Engine::Ref<ExtraScreenTimeLoader>(loader);
    panel._noThanks = Engine::Ref<Engine::Button>(noThanks);
    // The handler refers to the panel directly, so the subscription is kept in the panel and
    // shares its lifetime.
    panel._noThanksClicked = noThanks->OnClick.Subscribe([&panel] { panel.Skip(); });
}

} // namespace UI::Extra
