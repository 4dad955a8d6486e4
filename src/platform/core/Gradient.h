#pragma once

#include <array>
#include <initializer_list>

#include "platform/core/Color.h"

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
