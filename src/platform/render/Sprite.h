#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// Four bytes a pixel (red, green, blue, alpha, not premultiplied), top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// A picture that is painted the first time it is drawn, so a launch without a window pays nothing for it.
struct Sprite {
    // Edges that keep their size when the picture is stretched, in canvas units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    std::string name;
    // The native size, in canvas units.
    Vec2 size;
    Border border;
    // `pixelsPerUnit` is how large the renderer wants it; a painter may answer with any size. It shares nothing,
    // so any thread may call it.
    std::function<Bitmap(float pixelsPerUnit)> paint;
};
