#pragma once

#include <string>

namespace Core::Heroes {

/// The texts of the heroes' extra stats.
class StatUtility {
public:
    /// The sign ("+" from 0 up), the magnitude in general form (up to 7 significant digits, no
    /// trailing zeros, the player's decimal separator), then "%": 12.5 gives "+12.5%", -10 "-10%".
    [[nodiscard]] static std::string ConvertTextStat(float value);
};

} // namespace Core::Heroes
