#pragma once

namespace Core::DebugTools {

/// The names of the debug commands; SetLeaderboardScores and SetLevel carry one integer.
struct TypeDebugCommands {
    static constexpr const char* Add10000Gold = "Add10000Gold";
    static constexpr const char* Add100Gold = "Add100Gold";
    static constexpr const char* NextLevel = "NextLevel";
    static constexpr const char* PrevLevel = "PrevLevel";
    static constexpr const char* ResetProgress = "ResetProgress";
    static constexpr const char* SetLeaderboardScores = "SetLeaderboardScores";
    static constexpr const char* SetLevel = "SetLevel";
    static constexpr const char* SwitchImmortality = "SwitchImmortality";
};

} // namespace Core::DebugTools
