#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/entities/attack/IMessageSender.h"

#include <string>

namespace UI::Floating {

/// A text that rises 150 canvas units and fades out over 0.5 s: a bought item's stats over the
/// hero and, in the fights, damage numbers (always in red). A new message replaces the one on
/// screen at once. While enabled it shows every sale the equipping platform announces.
class DisappearingText final : public Engine::Component, public Core::Entities::IMessageSender {
public:
    /// A screen canvas holding one DisappearingText, made under `parent` (a gameplay scene's
    /// installer), so it goes with the scene.
    static DisappearingText* Create(Engine::Transform* parent);

    /// Shows `text` where `worldTransform` is on screen.
    void PlayTextAnimation(const std::string& text, Engine::Transform* worldTransform);
    /// Shows `text` at the world position of `worldTransform`, a UI object.
    void PlayTextAnimationUI(const std::string& text, Engine::Transform* worldTransform);
    /// Shows `text` in red where `worldPosition` is on screen; the colour and size asked are not used.
    void ShowMessage(const std::string& text, Engine::Vector3 worldPosition, Engine::Color color,
                     float letterSize) override;
    void SetScreenPositionFromWorld(Engine::Transform* worldTransform);
    /// Moves to where the main camera sees `worldPosition`, in the canvas's units; nothing without
    /// a main camera.
    void SetScreenPositionFromWorld(Engine::Vector3 worldPosition);
    /// Starts the rise and fade from where the text is, at full alpha.
    void PlayAnimation();

    [[nodiscard]] Engine::Text* TextView() const { return _text.Get(); }
    [[nodiscard]] Engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    [[nodiscard]] Engine::RectTransform* Rect() const;
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }

    // Authoring.
    void SetViews(Engine::RectTransform* canvas, Engine::Text* text, Engine::CanvasGroup* group);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _canvas;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _animationTime = 0.5f;
    float _heightOffset = 150.0f;
    Engine::Ease _animationEaseType = Engine::Ease::InQuad;
    Engine::Ease _moveEaseType = Engine::Ease::Linear;
    Engine::Sequence _sequence;
    Engine::Subscription _textBuyCompleted;
};

} // namespace UI::Floating
