/*
 * Builds a full-screen cover once and shows it for as long as PublisherSdk reports a current ad.
 * Install finds or creates the root object, and Awake builds the widgets beneath it. From then on
 * LateUpdate polls the SDK each time it runs and copies the ad's state to the cover and labels.
 * The close button only asks the SDK to end the ad, so the SDK remains the one source of what is
 * showing.
 */
#include "engine/services/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Engine {

namespace {
// Above every canvas the game authors.
constexpr int SortingOrder = 30000;
constexpr Vector2 ReferenceResolution{1080, 1920};
constexpr Color CoverColor{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color TextColor{1, 1, 1, 1};
constexpr Color CloseColor{0.85f, 0.25f, 0.25f, 1};
constexpr Vector2 CloseSize{140, 140};
constexpr Vector2 CloseOffset{-40, -40};

GameObject* MakeUi(const char* name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent);
}

// Anchors at opposite corners with a zero size delta make the object exactly as large as its
// parent, whatever the screen size.
void Stretch(GameObject* object) {
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

Text* AddLabel(GameObject* object, float size) {
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(TextColor);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Labels let touches through, so a press on the "X" reaches the close button's image beneath
    // it.
    text->SetRaycastTarget(false);
    return text;
}
} // namespace

AdOverlay* AdOverlay::Install() {
    Scene& persistent = SceneManager::Get().PersistentScene();
    // The lookup goes by name in the persistent scene, where DontDestroyOnLoad puts the root, so
    // the overlay is found again after scene changes.
    if (GameObject* existing = persistent.FindRoot(ObjectName)) {
        if (auto* overlay = existing->GetComponent<AdOverlay>()) {
            return overlay;
        }
    }
    GameObject* root = GameObject::CreateWith<RectTransform>(ObjectName);
    SceneManager::Get().DontDestroyOnLoad(root);
    return root->AddComponent<AdOverlay>();
}

std::string AdOverlay::CountdownText(double secondsLeft) {
    // Rounds up, so 2.1 seconds shows 3 and the line reads 0 only when no time is left. Negative
    // times are held at 0.
    int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    return "Ad · " + std::to_string(whole);
}

void AdOverlay::Awake() {
    Build();
}

void AdOverlay::Build() {
    GameObject* root = GetGameObject();
    root->AddComponent<Canvas>()->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceResolution);
    root->AddComponent<GraphicRaycaster>();

    GameObject* cover = MakeUi("Cover", root->GetTransform());
    Stretch(cover);
    cover->AddComponent<Image>()->SetColor(CoverColor); // a raycast target: touches stop here

    GameObject* placement = MakeUi("Placement", cover->GetTransform());
    Stretch(placement);
    // Both labels fill the cover, so these offsets from its centre are what keep their centred
    // texts apart.
    RectTransform::Of(placement)->SetAnchoredPosition({0, 120});
    _placement = AddLabel(placement, 48);

    GameObject* countdown = MakeUi("Countdown", cover->GetTransform());
    Stretch(countdown);
    RectTransform::Of(countdown)->SetAnchoredPosition({0, -40});
    _countdown = AddLabel(countdown, 96);

    GameObject* close = MakeUi("Close", cover->GetTransform());
    auto* closeRect = RectTransform::Of(close);
    closeRect->SetAnchors({1, 1}, {1, 1});
    // With pivot and anchors on the same corner, the negative offset moves the whole button 40
    // units inward on both axes.
    closeRect->SetPivot({1, 1});
    closeRect->SetSizeDelta(CloseSize);
    closeRect->SetAnchoredPosition(CloseOffset);
    close->AddComponent<Image>()->SetColor(CloseColor);
    auto* button = close->AddComponent<Button>();
    // The click does not hide anything itself; the cover goes away in the first LateUpdate that
    // finds no current ad.
    _closeClicked = button->OnClick.Subscribe([] { PublisherSdk::CloseShowingAd(); });
    GameObject* cross = MakeUi("Label", close->GetTransform());
    Stretch(cross);
    AddLabel(cross, 80)->SetText("X");

    // Starts hidden until an ad plays. Only the cover is switched, not the root, because the root
    // carries this component and its LateUpdate.
    cover->SetActive(false);
    _cover = cover;
}

void AdOverlay::LateUpdate() {
    std::optional<ShowingAd> ad = PublisherSdk::CurrentAd();
    GameObject* cover = _cover.Get();
    // The references can outlive the objects they point to, so each is checked before use.
    if (cover == nullptr) {
        return;
    }
    cover->SetActive(ad.has_value());
    if (!ad) {
        return;
    }
    if (Text* text = _countdown.Get()) {
        text->SetText(CountdownText(ad->secondsLeft));
    }
    if (Text* text = _placement.Get()) {
        text->SetText(ad->placement);
    }
}

} // namespace Engine
