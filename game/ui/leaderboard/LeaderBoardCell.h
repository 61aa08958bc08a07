#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/configs/LeaderBoardReward.h"
#include "game/ui/leaderboard/LeaderBoardCellData.h"

#include <string>

namespace UI::LeaderBoard {

/// One row of the table: the place (a cup for the top three), the name, the score and, for the
/// top three, the prize of that place. The player's row has its own background; a bot on the
/// podium takes its place's.
class LeaderBoardCell final : public Engine::Component {
public:
    /// Builds a row's look on `root` (a UI object) and returns its cell: `width` x `height`
    /// reference pixels.
    static LeaderBoardCell* Build(Engine::GameObject& root, float width, float height);

    void UpdateContent(const LeaderBoardCellData& data);
    void SetPlaceText(int place);
    /// The prize's money, or no text without a prize.
    void SetReward(const Core::Configs::LeaderBoard::LeaderBoardReward* reward);

    [[nodiscard]] const std::string& PlaceText() const;
    [[nodiscard]] const std::string& NameText() const;
    [[nodiscard]] const std::string& ScoreText() const;
    [[nodiscard]] const std::string& RewardText() const;
    [[nodiscard]] bool IsCupShown() const;
    [[nodiscard]] bool IsPlaceShown() const;
    [[nodiscard]] bool IsRewardShown() const;
    [[nodiscard]] const std::string& BackgroundSprite() const;
    [[nodiscard]] const std::string& CupSprite() const;
    [[nodiscard]] bool IsPlayer() const { return _isPlayer; }

private:
    Engine::Ref<Engine::Text> _placeText;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _cup;
    Engine::Ref<Engine::Image> _reward;
    Engine::Ref<Engine::Text> _rewardText;
    std::string _playerBackground = "LeaderBoardRowPlayer";
    std::string _aiBackground = "LeaderBoardRowBot";
    std::string _goldBackground = "LeaderBoardRowGold";
    std::string _silverBackground = "LeaderBoardRowSilver";
    std::string _bronzeBackground = "LeaderBoardRowBronze";
    std::string _goldCup = "LeaderBoardCupGold";
    std::string _silverCup = "LeaderBoardCupSilver";
    std::string _bronzeCup = "LeaderBoardCupBronze";
    std::string _goldReward = "LeaderBoardRewardGold";
    std::string _silverReward = "LeaderBoardRewardSilver";
    std::string _bronzeReward = "LeaderBoardRewardBronze";
    bool _isPlayer = false;
};

} // namespace UI::LeaderBoard
