#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace UI::Stats {

/// The press feedback of a stat button: it grows to 1.1 over 0.25 s while pressed and returns to
/// 1 over 0.1 s on release. A disabled animation ignores presses.
class StatUpButtonAnimation final : public Engine::Component,
                                    public Engine::IPointerDownHandler,
                                    public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    float _pressScale = 1.1f;
    float _defaultScale = 1.0f;
    float _upScaleTime = 0.25f;
    float _downScaleTime = 0.1f;
    Engine::Tween _tween;
};

} // namespace UI::Stats
