/*
 * Builds developer commands that act on the wallet, the levels, the leaderboard score or the
 * immortality flag, and draws a widget for each while the console is open. Construct resolves the
 * services, registers the commands, creates the widgets that look those commands up by name, and
 * last hooks up drawing. An action tests its service pointer when it runs, so a command whose
 * service is null does nothing. OnDestroy stops the drawing before it clears the widgets and
 * commands.
 */
#include "game/shell/debug/DebugConsole.h"

#include "engine/backend/DeveloperKeys.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Gui.h"
#include "framework/gamedebug/CmdCommander.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/Wallet.h"
#include "game/shell/debug/TypeDebugCommands.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"

#include <any>
#include <charconv>
#include <optional>
#include <string>

namespace Core::DebugTools {

using Orvelle::Core::CallEvent::CallArguments;
using Orvelle::Core::GameDebug::CmdCommander;
using Orvelle::Core::GameDebug::CmdEvent;
using Orvelle::Core::GameDebug::GUIBody;
using Orvelle::Core::GameDebug::GUIButton;
using Orvelle::Core::GameDebug::GUIField;
using Orvelle::Core::GameDebug::GUIToggle;

namespace {

/// The whole number the command was sent: an int (the debug panel) or a text (a console field).
std::optional<int> NumberArgument(const CallArguments& arguments, const char* command) {
    if (!arguments.empty()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // two accepted types can be tried in turn.
        if (const auto* number = std::any_cast<int>(&arguments[0])) {
            return *number;
        }
        if (const auto* text = std::any_cast<std::string>(&arguments[0])) {
            int value = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
            // The whole text must be consumed: "12" gives 12, while "12a" stops at the letter and
            // is refused, as are an empty text, a leading space or plus sign, and a number too
            // large for int. "-3" passes, so a caller with a range must check it.
            if (error == std::errc() && end == text->data() + text->size() && !text->empty()) {
                return value;
            }
        }
    }
    Engine::Debug::LogWarning(std::string(command) + " needs a whole number");
    return std::nullopt;
}

} // namespace

void DebugConsole::Construct(Engine::DiContainer& container) {
    _wallet = container.TryResolve<::Core::Meta::Wallet>();
    _gameLevelsManager = container.TryResolve<::Core::Levels::GameLevelsManager>();
    _leaderBoardSaveLoadService = container.TryResolve<UI::LeaderBoard::LeaderBoardSaveLoadService>();
    CmdCommander* commander = CmdCommander::CreateSelf(true);
    commander->MainConstruct();
    _commander = Engine::Ref<CmdCommander>(commander);
    // Commands must exist before CreateWidgets runs, since it uses each lookup result without a
    // null test.
    RegisterCommands();
    CreateWidgets();
    // The callback captures this, so the handle has to be reset before the console goes away.
    _drawer = Engine::Gui::AddDrawer([this] { Draw(); });
}

void DebugConsole::OnDestroy() {
    _drawer.Reset();
    _widgets.clear();
    _commands.clear();
    // The reference may have gone empty by now, in which case there is no object left to destroy.
    if (CmdCommander* commander = _commander.Get()) {
        Engine::Object::Destroy(commander->GetGameObject());
    }
}

void DebugConsole::Add(std::unique_ptr<CmdEvent> command) {
    _commands.push_back(std::move(command));
}

// Searches in registration order, so the first of two equal names would win. The returned pointer
// stays owned by _commands and is null for an unknown name.
CmdEvent* DebugConsole::Command(const char* codeName) const {
    for (const auto& command : _commands) {
        if (command->CodeName() == codeName) {
            return command.get();
        }
    }
    return nullptr;
}

void DebugConsole::RegisterCommands() {
    // Makes one action per amount. The amount is copied into the inner lambda because the outer
    // call has ended by the time the command runs.
    auto addMoney = [this](int amount) {
        return [this, amount] {
            if (_wallet != nullptr) {
                _wallet->AddMoney(amount);
            }
        };
    };
    // Wrapping in std::function<void()> marks an action that takes no arguments; commands that
    // read what they were sent use CmdEvent::Action instead.
    Add(std::make_unique<CmdEvent>(TypeDebugCommands::Add100Gold, std::function<void()>(addMoney(100)),
                                   nullptr));
    Add(std::make_unique<CmdEvent>(TypeDebugCommands::Add10000Gold, std::function<void()>(addMoney(10000)),
                                   nullptr));
    Add(std::make_unique<CmdEvent>(TypeDebugCommands::NextLevel, std::function<void()>([this] {
                                       if (_gameLevelsManager != nullptr) {
                                           _gameLevelsManager->LoadNextLevelDebug();
                                       }
                                   }),
                                   nullptr));
    Add(std::make_unique<CmdEvent>(TypeDebugCommands::PrevLevel, std::function<void()>([this] {
                                       if (_gameLevelsManager != nullptr) {
                                           _gameLevelsManager->LoadPreviousLevelDebug();
                                       }
                                   }),
                                   nullptr));
    // This call takes an index, so the first level is 0, whereas SetLevel below accepts numbers
    // from 1.
    Add(std::make_unique<CmdEvent>(TypeDebugCommands::ResetProgress, std::function<void()>([this] {
                                       if (_gameLevelsManager != nullptr) {
                                           _gameLevelsManager->LoadLevelByIndexDebug(0);
                                       }
                                   }),
                                   nullptr));
    Add(std::make_unique<CmdEvent>(
        TypeDebugCommands::SetLevel, CmdEvent::Action([this](const CallArguments& arguments) {
            std::optional<int> level = NumberArgument(arguments, TypeDebugCommands::SetLevel);
            // The argument is parsed first, so bad input logs a warning even when there is no
            // level manager; a missing manager alone is silent.
            if (!level || _gameLevelsManager == nullptr) {
                return;
            }
            // Zero and negative numbers parse correctly and are stopped here; 1 is the lowest
            // value passed on, unchanged.
            if (*level < 1) {
                Engine::Debug::LogWarning("SetLevel needs a level of 1 or more, not " +
                                          std::to_string(*level));
                return;
            }
            _gameLevelsManager->LoadSetLevelDebug(*level);
        }),
        nullptr));
    Add(std::make_unique<CmdEvent>(
        TypeDebugCommands::SetLeaderboardScores, CmdEvent::Action([this](const CallArguments& arguments) {
            std::optional<int> score = NumberArgument(arguments, TypeDebugCommands::SetLeaderboardScores);
            if (score && _leaderBoardSaveLoadService != nullptr) {
                // The score is written into the data before Save is called, so that the save
                // includes it.
                _leaderBoardSaveLoadService->Data.PlayerScore = *score;
                _leaderBoardSaveLoadService->Save();
            }
        }),
        nullptr));
    Add(std::make_unique<CmdEvent>(
        TypeDebugCommands::SwitchImmortality, CmdEvent::Action([](const CallArguments& arguments) {
            // The console's toggle sends the new value; the panel's button just flips it.
            const auto* value = arguments.empty() ? nullptr : std::any_cast<bool>(&arguments[0]);
            // The flag is static, so the lambda needs no capture. With the flag false, a sent true
            // sets it to true; without a bool argument, one run makes it true and the next makes
            // it false again.
            Entities::Player::PlayerMetaService::IsImmortal =
                value != nullptr ? *value : !Entities::Player::PlayerMetaService::IsImmortal;
        }),
        nullptr));
}

void DebugConsole::CreateWidgets() {
    const Engine::GuiSkin skin = Engine::GuiSkin::Default();
    // Links both sides: the widget receives its command and the command receives its widget. The
    // move into _widgets comes last because the lines before it still use the pointer. Each name
    // passed here must already be registered.
    auto add = [&](std::shared_ptr<GUIBody> widget, const char* command) {
        CmdEvent* cmd = Command(command);
        widget->Init({cmd}, skin);
        cmd->SetGUIBody(widget);
        _widgets.push_back(std::move(widget));
    };
    add(std::make_shared<GUIField>(
            std::vector<std::any>{std::string("GO"), std::string("Level"), std::string()}),
        TypeDebugCommands::SetLevel);
    add(std::make_shared<GUIButton>(
            std::vector<std::any>{std::string("NEXT LEVEL"), std::string("Next level")}),
        TypeDebugCommands::NextLevel);
    add(std::make_shared<GUIButton>(
            std::vector<std::any>{std::string("PREVIOUS LEVEL"), std::string("Previous level")}),
        TypeDebugCommands::PrevLevel);
    add(std::make_shared<GUIButton>(std::vector<std::any>{std::string("+100"), std::string("Money")}),
        TypeDebugCommands::Add100Gold);
    add(std::make_shared<GUIButton>(std::vector<std::any>{std::string("+10000"), std::string("More money")}),
        TypeDebugCommands::Add10000Gold);
    // The current flag is read once, as the toggle's starting value; being static, it may already
    // be true when this console is built.
    add(std::make_shared<GUIToggle>(std::vector<std::any>{std::string("SWITCH"), std::string("Immortality"),
                                                          Entities::Player::PlayerMetaService::IsImmortal}),
        TypeDebugCommands::SwitchImmortality);
    add(std::make_shared<GUIField>(
            std::vector<std::any>{std::string("SET"), std::string("Leaderboard score"), std::string()}),
        TypeDebugCommands::SetLeaderboardScores);
    add(std::make_shared<GUIButton>(std::vector<std::any>{std::string("RESET"), std::string("Progress")}),
        TypeDebugCommands::ResetProgress);
}

void DebugConsole::Draw() {
    // The drawer stays registered while the console is closed, so the open state is tested on
    // every call.
    if (!Engine::DeveloperKeys::DebugConsoleOpen()) {
        return;
    }
    for (const auto& widget : _widgets) {
        widget->Draw();
    }
}

} // namespace Core::DebugTools
