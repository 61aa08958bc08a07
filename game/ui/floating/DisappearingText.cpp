/*
 * Puts one text at a point on screen, then lets it rise and fade. Create builds the canvas, the
 * text and the component, and hands the component its views. After that a sale event or a direct
 * call sets the string, places the rect and ends in PlayAnimation. Placing has to come first,
 * because the rise is measured from wherever the rect stands when the tween is made. The messages
 * share one sequence, so a new one cuts off the one still running.
 */
#include "game/ui/floating/DisappearingText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

namespace UI::Floating {

namespace {
// Over the world, under the stage's and the fights' HUDs.
constexpr int CanvasSortingOrder = 5;
} // namespace

DisappearingText* DisappearingText::Create(Engine::Transform* parent) {
    Engine::GameObject* canvasObject =
        Engine::GameObject::CreateWith<Engine::RectTransform>("DisappearingTextCanvas", parent);
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(CanvasSortingOrder);
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});

    Engine::GameObject* textObject = Engine::GameObject::CreateWith<Engine::RectTransform>(
        "DisappearingText", canvasObject->GetTransform());
    auto* rect = Engine::RectTransform::Of(textObject);
    // Anchored to the canvas's (0, 0) corner, because SetScreenPositionFromWorld writes offsets
    // measured from that corner. Other anchors would shift the messages placed through the camera.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({900, 240});
    auto* group = textObject->AddComponent<Engine::CanvasGroup>();
    // The text lies over the world and must not swallow touches meant for what is under it.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    auto* text = textObject->AddComponent<Engine::Text>();
    text->SetFontSize(64);
    text->SetColor(Engine::Color(1.0f, 0.95f, 0.45f));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* disappearing = textObject->AddComponent<DisappearingText>();
    disappearing->SetViews(Engine::RectTransform::Of(canvasObject), text, group);
    return disappearing;
}

void DisappearingText::SetViews(Engine::RectTransform* canvas, Engine::Text* text,
                                Engine::CanvasGroup* group) {
    _canvas = canvas;
    _text = text;
    _canvasGroup = group;
    // Hides the text here as well as in Awake, so it starts invisible even if Awake ran before the
    // group was known.
    if (group != nullptr) {
        group->SetAlpha(0.0f);
    }
}

Engine::RectTransform* DisappearingText::Rect() const {
    return Engine::RectTransform::Of(GetGameObject());
}

void DisappearingText::Awake() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void DisappearingText::OnEnable() {
    // Re-enabling subscribes afresh, never twice.
    _textBuyCompleted = Core::Environment::DefaultEquippingPlatform::TextBuyCompleted().Subscribe(
        [this](const std::string& text, Engine::Transform* spawnPoint) {
            PlayTextAnimation(text, spawnPoint);
        });
}

// The handler captures a bare `this`, so the subscription must not outlive the component;
// OnDestroy resets it too.
void DisappearingText::OnDisable() {
    _textBuyCompleted.Reset();
}

void DisappearingText::OnDestroy() {
    _sequence.Kill();
    _textBuyCompleted.Reset();
}

void DisappearingText::SetScreenPositionFromWorld(Engine::Transform* worldTransform) {
    if (worldTransform != nullptr) {
        SetScreenPositionFromWorld(worldTransform->Position());
    }
}

void DisappearingText::SetScreenPositionFromWorld(Engine::Vector3 worldPosition) {
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::RectTransform* canvas = _canvas.Get();
    if (camera == nullptr || canvas == nullptr) {
        return;
    }
    // The viewport point is a fraction of the screen, scaled by the canvas's actual size rather
    // than the reference resolution, which the scaler need not match exactly. On a 1080 x 1920
    // canvas, (0.5, 0.25) lands at (540, 480).
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Engine::Vector2 size = canvas->GetRect().Size();
    Rect()->SetAnchoredPosition({viewport.x * size.x, viewport.y * size.y});
}

void DisappearingText::PlayTextAnimation(const std::string& text, Engine::Transform* worldTransform) {
    if (Engine::Text* view = _text.Get()) {
        view->SetText(text);
    }
    // A null transform leaves the rect alone, so the text then rises from where the last message
    // left it.
    SetScreenPositionFromWorld(worldTransform);
    PlayAnimation();
}

void DisappearingText::PlayTextAnimationUI(const std::string& text, Engine::Transform* worldTransform) {
    if (Engine::Text* view = _text.Get()) {
        view->SetText(text);
    }
    // A UI object's position is copied directly, without the camera projection that world objects
    // need.
    if (worldTransform != nullptr) {
        GetTransform()->SetPosition(worldTransform->Position());
    }
    PlayAnimation();
}

void DisappearingText::ShowMessage(const std::string& text, Engine::Vector3 worldPosition,
                                   Engine::Color /*color*/, float /*letterSize*/) {
    if (Engine::Text* view = _text.Get()) {
        view->SetColor(Engine::Color(1, 0, 0, 1));
        view->SetText(text);
    }
    SetScreenPositionFromWorld(worldPosition);
    PlayAnimation();
}

void DisappearingText::PlayAnimation() {
    // Two live sequences would both drive the same alpha and height, so the old one goes first,
    // even when there is no group to animate.
    _sequence.Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(1.0f);
    Engine::RectTransform* rect = Rect();
    _sequence = Engine::Tweens::NewSequence();
    // Joined tweens run side by side. The end height is fixed now: a text placed at y = 480 rises
    // to 630.
    _sequence.Join(
        Engine::Tweens::AnchorPosY(rect, rect->AnchoredPosition().y + _heightOffset, _animationTime)
            .SetEase(_moveEaseType));
    _sequence.Join(Engine::Tweens::Fade(group, 0.0f, _animationTime).SetEase(_animationEaseType));
    _sequence.SetTarget(this);
}

} // namespace UI::Floating
