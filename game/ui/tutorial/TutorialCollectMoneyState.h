#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/tutorial/TutorialFlyingHintState.h"

#include <string>

namespace UI::Tutorial {

/// "Collect N": the money still missing, shown as reported (a sum carried past the goal shows
/// below 0); the tick pops in at each report of exactly 0.
class TutorialCollectMoneyState final : public TutorialFlyingHintState {
public:
    void OnRemainingResourcesChanged(int val);

    /// "收集 <color=#FFD700>{val}</color>".
    [[nodiscard]] static std::string RemainingText(int val);

    void SetText(Engine::Text* text) { _text = text; }
    [[nodiscard]] Engine::Text* TextView() const { return _text.Get(); }

private:
    Engine::Ref<Engine::Text> _text;
};

} // namespace UI::Tutorial
