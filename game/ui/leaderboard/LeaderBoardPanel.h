#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/gameplay/environment/TypeEnvironment.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/ui/leaderboard/LeaderBoardCellData.h"
#include "game/ui/leaderboard/LeaderBoardPedestal.h"
#include "game/ui/leaderboard/LeaderboardAnimationData.h"
#include "game/ui/leaderboard/LeaderboardLockedScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Visual {
class VisualSettingService;
}
namespace UI::Panels {
struct LeaderBoardData;
}

namespace UI::LeaderBoard {

class LeaderBoardSaveLoadService;

/// "LeaderBoard": the league of the current environment, its bots and "You". Each open after a
/// level adds the level's points, ranks everybody, pays the podium prizes newly reached (each once
/// per league) and shows the top three on pedestals while the player's row climbs to its new
/// place; then the next level loads and the panel closes behind the curtain. A level of another
/// environment than the saved league's starts a new league.
///
/// The league record is handed back to the save service as soon as the table is decided (and
/// again when the panel goes), the prize money added to what waits there for the main menu.
class LeaderBoardPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    static constexpr const char* PlayerName = "You";

    static void BuildScene();

    /// The bots in the config's order, then the player, ranked by score, highest first; the
    /// player ranks below every bot of the same score. Places are 1, 2, 3, ...
    [[nodiscard]] static std::vector<LeaderBoardCellData>
    GenerateData(const Core::Configs::LeaderBoard::LeaderBoardConfig& config,
                 const LeaderBoardCellData& player);
    /// Pays the podium places from the best one already paid (`collectedRewardIndex`, 0 gold, 1
    /// silver, 2 bronze, 4 none) up to the player's row index `playerIndex`, and returns the money.
    /// The paid index only ever gets better, so no prize is paid twice in a league.
    static int GiveReward(const Core::Configs::LeaderBoard::LeaderBoardConfig& config,
                          int& collectedRewardIndex, int playerIndex);

    [[nodiscard]] const LeaderBoardCellData& PlayerData() const { return _playerData; }
    [[nodiscard]] int CollectedRewardIndex() const { return _collectedRewardIndex; }
    /// Prize money collected in this showing.
    [[nodiscard]] int Reward() const { return _reward; }
    [[nodiscard]] Core::Environment::TypeEnvironment Type() const { return _type; }
    [[nodiscard]] const std::vector<LeaderBoardCellData>& DataBeforeUpdateScore() const {
        return _dataBeforeUpdateScore;
    }
    [[nodiscard]] const std::vector<LeaderBoardCellData>& DataAfterUpdateScore() const {
        return _dataAfterUpdateScore;
    }
    [[nodiscard]] LeaderboardLockedScrollView* LockedScrollView() const { return _lockedScrollView.Get(); }
    [[nodiscard]] LeaderBoardPedestal* Gold() const { return _gold.Get(); }
    [[nodiscard]] LeaderBoardPedestal* Silver() const { return _silver.Get(); }
    [[nodiscard]] LeaderBoardPedestal* Bronze() const { return _bronze.Get(); }
    [[nodiscard]] Engine::Text* LeagueNameText() const { return _leagueName.Get(); }
    [[nodiscard]] Engine::Image* BackgroundImage() const { return _background.Get(); }
    /// True once the table has shown and the wait before the next level has begun.
    [[nodiscard]] bool IsAnimationComplete() const { return _animationComplete; }

protected:
    void Construct(Engine::DiContainer& container) override;
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnDestroy() override;

private:
    void ReadSave();
    void InitView();
    void SetBackground();
    void CheckLeague();
    void AddPlayerScore(bool isLevelCompleted);
    [[nodiscard]] std::vector<LeaderBoardCellData> GenerateData() const;
    void InitData(const std::vector<LeaderBoardCellData>& after);
    void UpdatePedestals(const std::vector<LeaderBoardCellData>& after);
    void OnCompleteScrollAnimation();
    void WriteSave();
    [[nodiscard]] std::string SelectedSkin() const;

    Engine::Ref<LeaderboardLockedScrollView> _lockedScrollView;
    const Core::Configs::LeaderBoard::LeaderBoardConfig* _config = nullptr;
    LeaderboardAnimationData _animationData;
    Engine::Ref<Engine::Text> _leagueName;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _tape;
    Engine::Ref<LeaderBoardPedestal> _gold;
    Engine::Ref<LeaderBoardPedestal> _silver;
    Engine::Ref<LeaderBoardPedestal> _bronze;
    LeaderBoardCellData _playerData;
    Core::Visual::VisualSettingService* _visualSettingService = nullptr;
    Core::Heroes::SwitchCharacterService* _characterService = nullptr;
    LeaderBoardSaveLoadService* _saveLoadService = nullptr;
    Core::Levels::GameLevelsManager* _levelsManager = nullptr;
    int _collectedRewardIndex = 4;
    int _reward = 0;
    Core::Environment::TypeEnvironment _type = Core::Environment::TypeEnvironment::Viking;
    std::shared_ptr<const Panels::LeaderBoardData> _leaderBoardData;
    std::vector<LeaderBoardCellData> _dataAfterUpdateScore;
    std::vector<LeaderBoardCellData> _dataBeforeUpdateScore;
    Engine::Subscription _scrollCompleted;
    bool _initialised = false;
    bool _rewardHandedOver = false;
    bool _animationComplete = false;
};

} // namespace UI::LeaderBoard
