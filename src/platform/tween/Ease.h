#pragma once

#include <vector>

enum class Ease { Unset, Linear, InQuad, OutQuad, OutSine, OutBack };

// Unset eases like OutQuad.
float ApplyEase(Ease ease, float t);

// An ease drawn by hand: a smooth curve through keys in order of time, level beyond its ends. Empty, it is linear.
struct Curve {
    struct Key {
        float time, value, slope;
    };

    float At(float time) const;

    std::vector<Key> keys;
};
