#pragma once

#include <algorithm>

// What the graphics device was asked to do for one frame.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(int trianglesDrawn) {
        ++drawCalls;
        triangles += trianglesDrawn;
    }
    // Keeps the higher of each figure.
    void RaiseTo(const FrameCost& other) {
        drawCalls = std::max(drawCalls, other.drawCalls);
        triangles = std::max(triangles, other.triangles);
    }
};
