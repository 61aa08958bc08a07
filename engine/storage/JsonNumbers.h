#pragma once

#include <string>

namespace Engine::Json {

/// The double that stands for `value` in JSON: the one nearest the shortest decimal that reads back
/// as `value`, so 0.1f is written "0.1"; when that double would not read back as the same float, the
/// float's exact value. Either way the float survives a write and a read bit for bit.
[[nodiscard]] double FloatAsDouble(float value);

/// The shortest decimal text that reads back as `value` ("0.1" for 0.1f).
[[nodiscard]] std::string ShortestText(float value);

/// How a finite double is written: the fewest digits that read back as the same double, in plain
/// notation from 1e-6 up to 1e21 and in exponent notation outside ("0.1", "3.0", "1e-45",
/// "3.4028235e+38"); a whole number keeps ".0" so that it reads back as a decimal number.
[[nodiscard]] std::string DoubleText(double value);

} // namespace Engine::Json
