/*
 * Builds one display string for a damage and health pair, leaving out zero values and trimming the
 * result.
 */
#include "game/gameplay/equipment/ManualStatsData.h"

namespace Core::Equipment {

std::string StatsText(int damage, int healthPoints) {
    std::string text;
    if (damage != 0) {
        text += "DMG " + std::to_string(damage);
    }
    if (healthPoints != 0) {
        text += "\nHP " + std::to_string(healthPoints);
    }
    // With damage 0 and health 5 the text is "\nHP 5", and trimming drops the leading line break;
    // two zeros leave nothing to find and give an empty string.
    const size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\n\r\f\v");
    return text.substr(first, last - first + 1);
}

std::string ManualStatsData::ToString() const {
    return StatsText(_damage, _healthPoints);
}

} // namespace Core::Equipment
