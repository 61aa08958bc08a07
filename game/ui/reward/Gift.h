#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace UI::Reward {

/// The progress towards the next hero on the win panel: a filled gift picture with a percentage,
/// or the ready text once full. The panel sets it up but keeps it out of view.
class Gift final : public Engine::Component {
public:
    /// Takes the sprites when named, fills to `startValue` (0..1) and shows "35%" or the ready text.
    void Init(float startValue, const std::string& background, const std::string& fill);
    /// Exactly 1: the ready text alone; otherwise the not-ready text and the percentage.
    void ProcessReadyText(float val);

    // Authoring.
    void SetViews(Engine::Image* background, Engine::Image* fill, Engine::GameObject* readyText,
                  Engine::GameObject* notReadyText, Engine::Text* percentText) {
        _giftBackground = background;
        _giftFillImage = fill;
        _readyText = readyText;
        _notReadyText = notReadyText;
        _percentText = percentText;
    }
    [[nodiscard]] Engine::Image* FillImage() const { return _giftFillImage.Get(); }
    [[nodiscard]] Engine::Text* PercentText() const { return _percentText.Get(); }
    [[nodiscard]] Engine::GameObject* ReadyText() const { return _readyText.Get(); }
    [[nodiscard]] Engine::GameObject* NotReadyText() const { return _notReadyText.Get(); }

private:
    Engine::Ref<Engine::Image> _giftBackground;
    Engine::Ref<Engine::Image> _giftFillImage;
    Engine::Ref<Engine::GameObject> _readyText;
    Engine::Ref<Engine::GameObject> _notReadyText;
    Engine::Ref<Engine::Text> _percentText;
};

} // namespace UI::Reward
