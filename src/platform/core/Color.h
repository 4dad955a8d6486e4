#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// Red, green, blue and alpha, as a mesh or a bitmap holds them.
using ColorBytes = std::array<std::uint8_t, 4>;

// The byte nearest to a share from 0 to 1.
constexpr std::uint8_t ToByte(float share) { return std::uint8_t(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

// Display values from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color FromBytes(ColorBytes bytes) {
        return Color{float(bytes[0]), float(bytes[1]), float(bytes[2]), float(bytes[3])} * (1.0f / 255);
    }

    constexpr ColorBytes Bytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
