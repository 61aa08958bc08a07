#pragma once

#include "game/shell/save/IPersistentSaveDataAccessor.h"
#include "game/ui/leaderboard/LeaderBoardSave.h"

namespace UI::LeaderBoard {

/// The default league record, and the resolver under which a record read from the file always wins.
class LeaderBoardPersistentSaveDataAccessor final
    : public ::Core::Save::IPersistentSaveDataAccessor<LeaderBoardSave>,
      public ::Core::Save::ISaveDataConflictResolver<LeaderBoardSave> {
public:
    [[nodiscard]] LeaderBoardSave& GetPersistentData() override { return _data; }
    [[nodiscard]] LeaderBoardSave& Resolve(LeaderBoardSave&, LeaderBoardSave& loaded) override {
        return loaded;
    }

private:
    LeaderBoardSave _data;
};

} // namespace UI::LeaderBoard
