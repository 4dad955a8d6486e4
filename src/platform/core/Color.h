#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

// Display values from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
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

// Evenly spaced colours, held in place so that handing one to every bullet allocates nothing. Empty, it is white.
class Gradient {
public:
    static constexpr int kMaxStops = 4;

    Gradient() = default;
    Gradient(std::initializer_list<Color> colors);

    // Throws beyond kMaxStops.
    void Add(Color color);
    Color At(float t) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::array<Color, kMaxStops> stops{};
    int count = 0;
};
