#include "game/shell/heroes/StatUtility.h"

#include <cmath>
#include <cstdio>

namespace Core::Heroes {

std::string StatUtility::ConvertTextStat(float value) {
    const bool negative = std::signbit(value) && value != 0.0f;
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(std::fabs(value)));
    // printf writes the decimal separator of the numeric locale the application runs in.
    return std::string(negative ? "-" : "+") + digits + "%";
}

} // namespace Core::Heroes
