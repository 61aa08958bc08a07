/*
 * Holds the tuning numbers for generated levels as plain data: prices, boss stats, money rewards
 * and fight times. Fields passes each member to a visitor under its own name, and
 * ValidateShellAssets checks the same members under the same names. A new member therefore needs
 * an entry in both places, or it is neither visited nor checked.
 */
#pragma once

namespace Core::Configs::Levels {

/// The coefficients that scale generated levels past the authored ones. Every field is at least 0.
struct LevelsProgressionConfig {
    // Price
    int PreviousPrice = 0;
    // The price fields are whole numbers, so the validator checks them apart from the float fields
    // below.
    int StepBetweenBiomes = 0;
    int StepInBiome = 0;
    // Boss stats
    float PreviousBossAttack = 0.0f;
    float PreviousBossArmor = 0.0f;
    // The validator asks only for at least 0, so a coefficient below 1, such as 0.5, is accepted
    // as well.
    float BossStatsCoefficient = 1.5f;
    // AI boss stats
    float PreviousAIBossAttack = 0.0f;
    float PreviousAIBossArmor = 0.0f;
    float AIBossStatsCoefficient = 1.25f;
    // Bonus boss stats
    float PreviousBonusBossAttack = 0.0f;
    float PreviousBonusBossArmor = 0.0f;
    float BonusBossStatsCoefficient = 2.0f;
    // Money reward
    float PreviousMoneyRewardForLose = 0.0f;
    float PreviousMoneyRewardForWin = 0.0f;
    float MoneyRewardCoefficient = 1.2f;
    // Time, in seconds
    float TimeAIPlayerBoss = 40.0f;
    float TimeMonsterBoss = 50.0f;
    float TimeBonusBoss = 60.0f;

    // The strings are the keys the visitor sees. Renaming a member without its string keeps the
    // key, while changing the string changes what an asset must contain.
    template <class V>
    void Fields(V& v) {
        v("PreviousPrice", PreviousPrice);
        v("StepBetweenBiomes", StepBetweenBiomes);
        v("StepInBiome", StepInBiome);
        v("PreviousBossAttack", PreviousBossAttack);
        v("PreviousBossArmor", PreviousBossArmor);
        v("BossStatsCoefficient", BossStatsCoefficient);
        v("PreviousAIBossAttack", PreviousAIBossAttack);
        v("PreviousAIBossArmor", PreviousAIBossArmor);
        v("AIBossStatsCoefficient", AIBossStatsCoefficient);
        v("PreviousBonusBossAttack", PreviousBonusBossAttack);
        v("PreviousBonusBossArmor", PreviousBonusBossArmor);
        v("BonusBossStatsCoefficient", BonusBossStatsCoefficient);
        v("PreviousMoneyRewardForLose", PreviousMoneyRewardForLose);
        v("PreviousMoneyRewardForWin", PreviousMoneyRewardForWin);
        v("MoneyRewardCoefficient", MoneyRewardCoefficient);
        v("TimeAIPlayerBoss", TimeAIPlayerBoss);
        v("TimeMonsterBoss", TimeMonsterBoss);
        v("TimeBonusBoss", TimeBonusBoss);
    }
};

} // namespace Core::Configs::Levels
