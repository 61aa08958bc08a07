/*
 * Turns each stat's stored percentage into display text through one shared formatter, so all kinds
 * look alike.
 */
#include "game/shell/heroes/SkillStat.h"

#include "game/shell/heroes/StatUtility.h"

namespace Core::Heroes {

std::string CriticalHitChanceSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_chancePercent);
}
std::string DodgeChanceSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_chancePercent);
}
std::string ExtraHitAgainChanceSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_chancePercent);
}
std::string ItemCostSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_itemCostPercent);
}
std::string MoneyIncomeSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_incomePercent);
}
std::string SpeedMovementSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_speedPercent);
}
std::string VampirismSkillStat::TextStatPercent() const {
    return StatUtility::ConvertTextStat(_vampirismPercent);
}

} // namespace Core::Heroes
