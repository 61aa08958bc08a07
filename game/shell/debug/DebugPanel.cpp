/*
 * Builds a debug panel object and turns its button handlers into debug commands. Template puts the
 * text fields under a "Dummy" child and the console component on the same root as the panel. Awake
 * hides that child, and Start registers the panel with the UI manager if there is one. The
 * handlers keep no state of their own: each ends in CmdEvent::Execute, the two numeric ones by way
 * of SendNumber, which parses a text field first.
 */
#include "game/shell/debug/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "framework/gamedebug/CmdEvent.h"
#include "game/shell/debug/DebugConsole.h"
#include "game/shell/debug/TypeDebugCommands.h"
#include "game/ui/panels/GameUIManager.h"

#include <charconv>
#include <string>

namespace Core::DebugTools {

using Orvelle::Core::GameDebug::CmdEvent;

namespace {

Engine::Text* AddField(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent->GetTransform())
        ->AddComponent<Engine::Text>();
}

} // namespace

Engine::ObjectTemplate DebugPanel::Template() {
    return Engine::ObjectTemplate("DebugPanel", [](Engine::GameObject& root) {
        Engine::GameObject* dummy =
            Engine::GameObject::CreateWith<Engine::RectTransform>("Dummy", root.GetTransform());
        auto* panel = root.AddComponent<DebugPanel>();
        panel->_dummy = Engine::Ref<Engine::GameObject>(dummy);
        panel->_immortalityText = Engine::Ref<Engine::Text>(AddField(dummy, "ImmortalityText"));
        panel->_textInputLevel = Engine::Ref<Engine::Text>(AddField(dummy, "TextInputLevel"));
        panel->_textInputLeaderboardScores =
            Engine::Ref<Engine::Text>(AddField(dummy, "TextInputLeaderboardScores"));
        root.AddComponent<DebugConsole>();
    });
}

void DebugPanel::Awake() {
    // Under the application's own object it lives as long as that; alone it must survive loads itself.
    if (GetTransform()->Parent() == nullptr) {
        Engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    }
    Hide();
    if (Engine::Text* text = _immortalityText.Get()) {
        // The starting caption. SwitchImmortality below only sends its command and leaves this
        // text alone.
        text->SetText("Switch immortality\nFalse");
    }
}

void DebugPanel::ConstructOther() {
    if (auto* manager = Engine::DiContainer::Application().TryResolve<UI::Panels::GameUIManager>()) {
        manager->DebugPanel = this;
    }
}

void DebugPanel::Hide() {
    // Only the child is switched off; the root, which carries the panel and the console, stays
    // active.
    if (Engine::GameObject* dummy = _dummy.Get()) {
        dummy->SetActive(false);
    }
}

void DebugPanel::SendNumber(const char* command, const Engine::Text* field) {
    if (field == nullptr) {
        return;
    }
    const std::string& text = field->GetText();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a". "12" and "-3" pass, while " 5", "+5" and a number too large for int do not. The range
    // is left to the receiver of the command.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return;
    }
    CmdEvent::Execute(command, "", {value});
}

void DebugPanel::SetLevel() {
    SendNumber(TypeDebugCommands::SetLevel, _textInputLevel.Get());
}

void DebugPanel::AddLeaderboardScores() {
    // Sends the typed number as it is; nothing is added to an earlier score here.
    SendNumber(TypeDebugCommands::SetLeaderboardScores, _textInputLeaderboardScores.Get());
}

void DebugPanel::NextLevel() {
    CmdEvent::Execute(TypeDebugCommands::NextLevel, "");
}

void DebugPanel::PreviousLevel() {
    CmdEvent::Execute(TypeDebugCommands::PrevLevel, "");
}

void DebugPanel::AddGold100() {
    CmdEvent::Execute(TypeDebugCommands::Add100Gold, "");
}

void DebugPanel::AddGold10000() {
    CmdEvent::Execute(TypeDebugCommands::Add10000Gold, "");
}

void DebugPanel::ResetProgress() {
    CmdEvent::Execute(TypeDebugCommands::ResetProgress, "");
}

void DebugPanel::SwitchImmortality() {
    CmdEvent::Execute(TypeDebugCommands::SwitchImmortality, "");
}

} // namespace Core::DebugTools
