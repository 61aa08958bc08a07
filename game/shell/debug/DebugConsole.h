#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/gamedebug/CmdCommander.h"
#include "framework/gamedebug/CmdEvent.h"
#include "framework/gamedebug/GUIBody.h"

#include <memory>
#include <vector>

namespace Core::Meta {
class Wallet;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace UI::LeaderBoard {
class LeaderBoardSaveLoadService;
}

namespace Core::DebugTools {

/// The game's debug console: a console (CmdCommander) with the debug commands wired to the game
/// (money, level jumps, progress, the leaderboard score, the hero's immortality), and their widgets,
/// drawn over the game while the console key has it open (Engine::DeveloperKeys). The debug panel's
/// commands reach the same actions.
///
/// A level or score that is not a whole number, or a level below 1, is refused with a warning.
class DebugConsole final : public Engine::Component {
public:
    [[nodiscard]] Orvelle::Core::GameDebug::CmdCommander* Commander() const { return _commander.Get(); }
    /// The widgets in the order they are drawn.
    [[nodiscard]] const std::vector<std::shared_ptr<Orvelle::Core::GameDebug::GUIBody>>& Widgets() const {
        return _widgets;
    }

protected:
    void Construct(Engine::DiContainer& container) override;
    void OnDestroy() override;

private:
    void RegisterCommands();
    void CreateWidgets();
    void Draw();
    void Add(std::unique_ptr<Orvelle::Core::GameDebug::CmdEvent> command);
    [[nodiscard]] Orvelle::Core::GameDebug::CmdEvent* Command(const char* codeName) const;

    ::Core::Meta::Wallet* _wallet = nullptr;
    ::Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    UI::LeaderBoard::LeaderBoardSaveLoadService* _leaderBoardSaveLoadService = nullptr;
    Engine::Ref<Orvelle::Core::GameDebug::CmdCommander> _commander;
    std::vector<std::unique_ptr<Orvelle::Core::GameDebug::CmdEvent>> _commands;
    std::vector<std::shared_ptr<Orvelle::Core::GameDebug::GUIBody>> _widgets;
    Engine::Subscription _drawer;
};

} // namespace Core::DebugTools
