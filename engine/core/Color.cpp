/*
 * Converts colours to and from hex text, two digits per channel, with no colour space conversion.
 */
#include "engine/core/Color.h"

#include <cstdio>
#include <string>

namespace Engine {

namespace {
// Returns -1 for a non-digit, which FromHex turns into an empty result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1 and stays so for six digits: "#FF8000" gives 1, 128/255, 0 and 1.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[i * 2]);
        int lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel within two digits, so eight characters and the terminator fill
    // the buffer exactly. 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buffer;
}

} // namespace Engine
