#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Core::DebugTools {

/// The cheat panel: its buttons send the debug commands through the console's command events
/// (CmdEvent::Execute with an empty message). It lives for the whole run and stays hidden: Show
/// does nothing. A number field whose text is not an integer sends nothing.
class DebugPanel final : public Engine::Component {
public:
    /// The panel as the composition root builds it.
    [[nodiscard]] static Engine::ObjectTemplate Template();

    /// Registers the panel with the game's panel manager.
    void ConstructOther();
    void Show() {}
    void Hide();

    void SetLevel();
    void NextLevel();
    void PreviousLevel();
    void AddGold100();
    void AddGold10000();
    void ResetProgress();
    void SwitchImmortality();
    void AddLeaderboardScores();

    [[nodiscard]] Engine::Text* ImmortalityText() const { return _immortalityText.Get(); }
    [[nodiscard]] Engine::Text* TextInputLevel() const { return _textInputLevel.Get(); }
    [[nodiscard]] Engine::Text* TextInputLeaderboardScores() const {
        return _textInputLeaderboardScores.Get();
    }

protected:
    void Awake() override;
    void Start() override { ConstructOther(); }

private:
    static void SendNumber(const char* command, const Engine::Text* field);

    Engine::Ref<Engine::Text> _immortalityText;
    Engine::Ref<Engine::Text> _textInputLevel;
    Engine::Ref<Engine::Text> _textInputLeaderboardScores;
    Engine::Ref<Engine::GameObject> _dummy;
};

} // namespace Core::DebugTools
