/*
 * A small colour value, passed by copy, with arithmetic that works on all four channels alike.
 * Nothing here enforces the range of 0 to 1: sums, products and unclamped blends can leave it, and
 * ToHex clamps only the text it makes.
 */
#pragma once

#include "engine/core/Mathf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Linear RGBA colour with channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is opaque black, unlike Clear(), which is black with zero alpha.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: green is 235/255 and blue 4/255, so ToHex gives FFEB04FF.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing for anything else.
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view hex);
    /// "RRGGBBAA" in upper case.
    [[nodiscard]] std::string ToHex() const;

    [[nodiscard]] static Color Lerp(Color a, Color b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside 0 to 1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    [[nodiscard]] static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White() * 0.5f is half transparent. To dim a colour only, follow with
    // WithAlpha.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares floats exactly, so colours that differ by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
