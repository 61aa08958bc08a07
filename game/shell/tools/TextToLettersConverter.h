#pragma once

#include "game/shell/tools/Decimal.h"

#include <string>

namespace Tools {

/// Short number texts with magnitude suffixes: 1200 is "1.2K", 1234567 is "1.235M".
class TextToLettersConverter {
public:
    /// Divides by 1000 while the value is at least 1000 (at most four times: K, M, B, T), rounds to 2
    /// places without a suffix or with K and to 3 places with M, B or T (ties to even), and appends
    /// the suffix. An exact quotient keeps only the places it needs ("1.2K"); a rounded one keeps
    /// them all ("1.20K"). The test comes before the rounding, so 999999 is "1000.00K".
    [[nodiscard]] static std::string FormatValue(Decimal value);
};

} // namespace Tools
