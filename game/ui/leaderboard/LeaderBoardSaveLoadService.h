#pragma once

#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/SaveLoadServiceBase.h"
#include "game/ui/leaderboard/LeaderBoardSave.h"

#include <string>

namespace UI::LeaderBoard {

/// The save service of the league record, file "LeaderBoard". It is its own only writer and reader
/// (the composition root registers it with itself): a save copies the live record's type, score and
/// prize index into the file, with "Money" always 0; a load copies them back and keeps the live
/// record's money.
class LeaderBoardSaveLoadService final : public ::Core::Save::SaveLoadServiceBase<LeaderBoardSave>,
                                         public ::Core::Save::ISaveWriter<LeaderBoardSave>,
                                         public ::Core::Save::ISaveReader<LeaderBoardSave> {
public:
    using SaveLoadServiceBase::SaveLoadServiceBase;

    /// The live record shared by the game; the leaderboard panel replaces it after each showing.
    LeaderBoardSave Data;

    [[nodiscard]] std::string SaveKey() const override { return "LeaderBoard"; }
    [[nodiscard]] LeaderBoardSave CreateEmptySavedData() const override { return {}; }
    /// Logs "Write: " and the score.
    void WriteSave(LeaderBoardSave& saveData) override;
    /// Logs "Read: " and the loaded score.
    void ReadSave(const LeaderBoardSave& saveData) override;
};

} // namespace UI::LeaderBoard
