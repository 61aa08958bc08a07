/*
 * Holds the scene names as compile-time strings, so that code which builds, shows or hides a panel
 * uses the same spelling. In the notice panels, for example, one constant names the root object in
 * BuildScene and is later passed to HidePanel. The constants are C strings, and the array at the
 * end gathers them as string views for code that walks or searches the whole set.
 */
#pragma once

#include <array>
#include <string_view>

namespace UI::Panels {

/// The names of the equipping scene and of the fifteen panel scenes.
struct GameScenes {
    // These are pointers, so == between two of them compares addresses; compare the text through
    // std::string or std::string_view. A constant must stand above cachedSceneNames, whose
    // initialiser reads it.
    static constexpr const char* EquipmentStageScene = "EquipmentStageScene";
    static constexpr const char* BootstrapUI = "BootstrapUI";
    static constexpr const char* GameEquipment = "GameEquipment";
    static constexpr const char* UpgradeMenu = "UpgradeMenu";
    static constexpr const char* BossFightUI = "BossFightUI";
    static constexpr const char* AfterLevelReward = "AfterLevelReward";
    static constexpr const char* ArenaFightUI = "ArenaFightUI";
    static constexpr const char* AfterLevelRewardLose = "AfterLevelRewardLose";
    static constexpr const char* ExtraTime = "ExtraTime";
    static constexpr const char* ExtraHit = "ExtraHit";
    static constexpr const char* BonusLevelUI = "BonusLevelUI";
    static constexpr const char* BonusLevelBossFightUI = "BonusLevelBossFightUI";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* LeaderBoard = "LeaderBoard";
    // A name added here needs its own entry in cachedSceneNames and a larger size there: more
    // entries than the size do not compile, while fewer leave empty views at the end.
    static constexpr const char* BossLevelUI = "BossLevelUI";

    /// The sixteen names, in this order.
    static constexpr std::array<std::string_view, 16> cachedSceneNames = {EquipmentStageScene,
                                                                          BootstrapUI,
                                                                          GameEquipment,
                                                                          UpgradeMenu,
                                                                          BossFightUI,
                                                                          AfterLevelReward,
                                                                          ArenaFightUI,
                                                                          AfterLevelRewardLose,
                                                                          ExtraTime,
                                                                          ExtraHit,
                                                                          BonusLevelUI,
                                                                          BonusLevelBossFightUI,
                                                                          RateUs,
                                                                          Settings,
                                                                          LeaderBoard,
                                                                          BossLevelUI};
};

} // namespace UI::Panels
