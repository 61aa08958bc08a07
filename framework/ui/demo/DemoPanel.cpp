/*
 * Builds a panel's scene entirely in code and fills in its title when the panel is initialised.
 * The registered builder works from the outside in: root, dummy, window, title, then the two
 * animation players, and last the links from the panel to these parts. The order matters, because
 * the show tween needs the window's pointer and the listeners are looked up on the dummy after the
 * players were added to it.
 */
#include "framework/ui/demo/DemoPanel.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/animation/UiAnimationComponent.h"
#include "framework/ui/animation/UiTweener.h"
#include "framework/ui/animation/UiTweenerComponent.h"
#include "framework/ui/demo/DemoPanelData.h"

namespace Orvelle::Core::Ui {

namespace {

// The look of the demo: a portrait reference canvas, a centred window, short animations.
constexpr Engine::Vector2 ReferenceResolution{1080, 1920};
constexpr int SortingOrder = 10;
constexpr Engine::Vector2 WindowSize{800, 500};
constexpr Engine::Color WindowColor{0.16f, 0.2f, 0.32f, 0.95f};
constexpr Engine::Color TitleColor{1, 1, 1, 1};
constexpr float TitleSize = 72;
constexpr float ShowSeconds = 0.25f;
constexpr float ShowStartScale = 0.6f;
constexpr float HideSeconds = 0.2f;
constexpr float HideEndScale = 0.8f;

Engine::GameObject* MakeUi(const std::string& name, Engine::Transform* parent) {
    return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

// Anchors on the parent's opposite corners with no extra size make the rect cover its parent and
// follow its size. The window is not stretched and keeps WindowSize.
void Stretch(Engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// The window grows from ShowStartScale while the dummy fades in; input waits for the fade.
void AddShowPlayer(Engine::GameObject* dummy, Engine::RectTransform* window) {
    auto* tweener = dummy->AddComponent<UiTweener>();
    tweener->SetAnimType(AnimType::Show);
    // The curve starts steep and ends flat, so the window grows quickly at first and then settles.
    Engine::AnimationCurve easeOut{{0, 0, 0, 2}, {1, 1, 0, 0}};
    // Only x and y change; z stays 1. From a scale of 0.6, the 800 by 500 window starts at 480 by
    // 300. The fade below uses the same duration, so both end together.
    tweener->AddAnimTweenObj(UiAnimTweenObj()
                                 .SetTweenAnimType(TweenAnimType::Scale)
                                 .SetRect(window)
                                 .SetValues({ShowStartScale, ShowStartScale, 1}, {1, 1, 1})
                                 .SetTime(ShowSeconds)
                                 .SetAnimCurveType(easeOut));
    tweener->AddAnimTweenObj(UiAnimTweenObj()
                                 .SetTweenAnimType(TweenAnimType::CanvasGroup)
                                 .SetRect(Engine::RectTransform::Of(dummy))
                                 .SetAlphas(0, 1, true)
                                 .SetTime(ShowSeconds));
    dummy->AddComponent<UiTweenerComponent>()->AddTweener(tweener);
}

// The dummy fades out while the window shrinks to HideEndScale.
void AddHidePlayer(Engine::GameObject* dummy) {
    auto* animation = dummy->AddComponent<Engine::Animation>();
    // Off, so the clip waits for a Hide request instead of starting on its own.
    animation->SetPlayAutomatically(false);
    auto hide = std::make_shared<Engine::AnimationClip>("DemoPanelHide", HideSeconds);
    // The three curves share one time span: halfway, at 0.1 s, alpha is 0.5 and the scale 0.9, and
    // at the end the window measures 640 by 400.
    hide->SetCurve("", "alpha", Engine::AnimationCurve::Linear(0, 1, HideSeconds, 0));
    // The clip finds its target by name, so this text must match the name given to the window
    // object in the scene builder.
    hide->SetCurve("Window", "localScale.x", Engine::AnimationCurve::Linear(0, 1, HideSeconds, HideEndScale));
    hide->SetCurve("Window", "localScale.y", Engine::AnimationCurve::Linear(0, 1, HideSeconds, HideEndScale));
    animation->AddClip(hide);
    auto* player = dummy->AddComponent<UiAnimationComponent>();
    player->AddAnimClipType({0, AnimType::Hide});
}

} // namespace

void DemoPanel::OnInit(std::shared_ptr<UIData> data) {
    if (_title) {
        // The cast gives null for missing data and for a record of another type, so both lead to
        // the default title.
        auto record = std::dynamic_pointer_cast<DemoPanelData>(data);
        _title->SetText(record ? record->Title : DefaultTitle);
    }
}

void RegisterDemoPanelScene(Engine::SceneManager& scenes) {
    // Objects made during the build go to the scene being built.
    scenes.Register(DemoPanel::SceneName, [](Engine::Scene&) {
        Engine::GameObject* root =
            Engine::GameObject::CreateWith<Engine::RectTransform>(DemoPanel::SceneName);
        auto* canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(SortingOrder);
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(ReferenceResolution);
        auto* raycaster = root->AddComponent<Engine::GraphicRaycaster>();
        auto* panel = root->AddComponent<DemoPanel>();

        Engine::GameObject* dummy = MakeUi("Dummy", root->GetTransform());
        Stretch(Engine::RectTransform::Of(dummy));
        // Both players fade the dummy through this group's alpha, so it has to be on the same
        // object as they are.
        dummy->AddComponent<Engine::CanvasGroup>();
        dummy->SetActive(false);

        Engine::GameObject* windowObject = MakeUi("Window", dummy->GetTransform());
        auto* window = Engine::RectTransform::Of(windowObject);
        window->SetSizeDelta(WindowSize);
        windowObject->AddComponent<Engine::Image>()->SetColor(WindowColor);

        Engine::GameObject* titleObject = MakeUi("Title", window);
        Stretch(Engine::RectTransform::Of(titleObject));
        auto* title = titleObject->AddComponent<Engine::Text>();
        title->SetFontSize(TitleSize);
        title->SetColor(TitleColor);
        title->SetAlignment(Engine::TextAnchor::MiddleCenter);
        // The text covers the whole window, so it is left out of raycasts and pointer input
        // reaches the window image behind it.
        title->SetRaycastTarget(false);
        title->SetText(DemoPanel::DefaultTitle);

        AddShowPlayer(dummy, window);
        AddHidePlayer(dummy);

        panel->SetDummy(dummy);
        panel->SetGraphicRaycaster(raycaster);
        panel->SetTitle(title);
        // Both players listen to the same events: the tween player was set up for Show and the
        // clip player for Hide.
        panel->AnimationEvents().AddListener(dummy->GetComponent<UiTweenerComponent>());
        panel->AnimationEvents().AddListener(dummy->GetComponent<UiAnimationComponent>());
    });
}

} // namespace Orvelle::Core::Ui
