/*
 * Spreads up to four colours evenly over 0..1 and blends the two nearest.
 */
#include "platform/core/Gradient.h"

#include <stdexcept>

#include "platform/core/Math.h"

Gradient::Gradient(std::initializer_list<Color> colors) {
    for (const Color color : colors) Add(color);
}

void Gradient::Add(Color color) {
    if (count == kMaxStops) throw std::length_error("a gradient has too many colours");
    stops[count++] = color;
}

Color Gradient::At(float t) const {
    if (count < 2) return count == 0 ? kWhite : stops[0];
    const float place = Clamp01(t) * float(count - 1);
    // The cap keeps a next stop at t = 1: of 3 stops, it blends stop 1 fully into 2.
    const int before = std::min(int(place), count - 2);
    return Lerp(stops[before], stops[before + 1], place - float(before));
}
