/*
 * Builds the loading screen in code and drives its bar. BuildScene creates the object tree and
 * hands the bar, fill, minimum width and support button to the panel; OnInit then subscribes to
 * the progress value, and each change resizes the fill. The bar's background doubles as the width
 * reference, so the fill's full length follows the bar's actual size.
 */
#include "game/ui/panels/BootstrapPanel.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/BootstrapUIConfig.h"

namespace UI::Panels {

void BootstrapPanel::SetSupportButton(Engine::Button* supportButton) {
    _supportButton = supportButton;
    // Assigning replaces the subscription to an earlier button, and passing null leaves an empty
    // one.
    _supportClicked = supportButton != nullptr ? supportButton->OnClick.Subscribe([this] { SupportClick(); })
                                               : Engine::Subscription();
}

void BootstrapPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (Engine::Button* support = _supportButton.Get()) {
        support->GetGameObject()->SetActive(false);
    }
    bootstrapUIData = std::dynamic_pointer_cast<BootstrapUIData>(data);
    // Dropped before the new record is examined, so a record of another type, or one without
    // Progress, does not leave the bar following the old source.
    _progressChanged.Reset();
    if (bootstrapUIData && bootstrapUIData->Progress) {
        _progressChanged = bootstrapUIData->Progress->OnValueChanged().Subscribe(
            [this](float value) { UpdateProgressFill(value); });
    }
    // The bar starts at its minimum width whatever value Progress holds at this moment.
    UpdateProgressFill(0.0f);
}

void BootstrapPanel::UpdateProgressFill(float value) {
    Engine::Image* progress = _progress.Get();
    Engine::Image* reference = _referenceImage.Get();
    // Both images are needed, one to resize and one to measure.
    if (progress == nullptr || reference == nullptr) {
        return;
    }
    const float referenceWidth = Engine::RectTransform::Of(reference)->GetRect().width;
    // With a minimum of 75 and a reference 475 wide, 0 gives 75, 0.5 gives 275 and 1 gives 475.
    // The minimum keeps the fill visible at zero progress.
    const float width = _minSize + value * (referenceWidth - _minSize);
    Engine::RectTransform::Of(progress)->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                                   width);
}

void BootstrapPanel::SupportClick() {
    Engine::PublisherSdk::OpenSupportPage("");
}

namespace {

// A bad colour in the config costs only a warning and a white element, so the loading screen still
// gets built.
Engine::Color ColorOf(const std::string& hex) {
    if (auto color = Engine::Color::FromHex(hex)) {
        return *color;
    }
    Engine::Debug::LogWarning("The loading screen's colour \"" + hex + "\" is not a colour; white is used");
    return Engine::Color::White();
}

// Anchors on the parent's opposite corners with zero offsets make the rectangle fill its parent
// and follow its size.
Engine::RectTransform* Stretched(Engine::GameObject* object) {
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

} // namespace

void BootstrapPanel::BuildScene(Engine::Scene& scene, const BootstrapUIConfig& look) {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("BootstrapUI");
    (void)scene;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(look.SortingOrder);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    // The sizes in the config are therefore in units of the reference resolution, not screen
    // pixels.
    scaler->SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({look.ReferenceWidth, look.ReferenceHeight});
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* panel = root->AddComponent<BootstrapPanel>();

    // Holds all the visible parts under one object, which the panel receives through SetDummy.
    Engine::GameObject* dummy =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Dummy", root->GetTransform());
    Stretched(dummy);
    dummy->AddComponent<Engine::CanvasGroup>();
    panel->SetDummy(dummy);

    // Created before its siblings so that it is drawn behind the title, the bar and the button.
    Engine::GameObject* background =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Background", dummy->GetTransform());
    Stretched(background);
    background->AddComponent<Engine::Image>()->SetColor(ColorOf(look.BackgroundColor));

    Engine::GameObject* title =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Title", dummy->GetTransform());
    Stretched(title);
    auto* titleText = title->AddComponent<Engine::Text>();
    titleText->SetText(look.Title);
    titleText->SetFontSize(look.TitleSize);
    titleText->SetColor(ColorOf(look.TitleColor));
    titleText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    titleText->SetRaycastTarget(false);

    Engine::GameObject* bar =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Bar", dummy->GetTransform());
    auto* barRect = Engine::RectTransform::Of(bar);
    // Anchor and pivot both sit at bottom centre, so BarBottom is the distance from the parent's
    // bottom edge to the bar's lower edge.
    barRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    barRect->SetPivot({0.5f, 0});
    barRect->SetSizeDelta({look.BarWidth, look.BarHeight});
    barRect->SetAnchoredPosition({0, look.BarBottom});
    auto* reference = bar->AddComponent<Engine::Image>();
    reference->SetColor(ColorOf(look.BarBackColor));
    panel->SetReferenceImage(reference);

    Engine::GameObject* fill =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Fill", bar->GetTransform());
    auto* fillRect = Engine::RectTransform::Of(fill);
    // Anchored to the bar's left edge over its full height, with the pivot on the left, so
    // UpdateProgressFill changes the width and the fill grows rightwards. The zero height in the
    // size delta means exactly the bar's height.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetSizeDelta({look.MinSize, 0});
    auto* progress = fill->AddComponent<Engine::Image>();
    progress->SetColor(ColorOf(look.BarFillColor));
    panel->SetProgress(progress);
    // Must be the same value as the fill's starting width above, so the bar does not jump at the
    // first update.
    panel->SetMinSize(look.MinSize);

    Engine::GameObject* support =
        Engine::GameObject::CreateWith<Engine::RectTransform>("SupportButton", dummy->GetTransform());
    auto* supportRect = Engine::RectTransform::Of(support);
    supportRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    supportRect->SetPivot({0.5f, 0});
    supportRect->SetSizeDelta({look.BarWidth, look.BarHeight});
    // Leaves a gap of one bar height under the bar: with BarBottom 200 and BarHeight 40 the button
    // spans 120 to 160.
    supportRect->SetAnchoredPosition({0, look.BarBottom - 2.0f * look.BarHeight});
    support->AddComponent<Engine::Image>()->SetColor(ColorOf(look.BarBackColor));
    // Setting the button also subscribes to its clicks; it is visible until OnInit hides it.
    panel->SetSupportButton(support->AddComponent<Engine::Button>());
    Engine::GameObject* label =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Label", support->GetTransform());
    Stretched(label);
    auto* labelText = label->AddComponent<Engine::Text>();
    labelText->SetText(look.SupportLabel);
    labelText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it is kept from catching pointer hits itself.
    labelText->SetRaycastTarget(false);
}

} // namespace UI::Panels
