#pragma once

// What the graphics device was asked to do for one frame.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(int trianglesDrawn) {
        ++drawCalls;
        triangles += trianglesDrawn;
    }
};
