#pragma once

// Decides whether the machine can afford smooth edges. Multisampling is free on a graphics card but doubles the work of
// a software rasteriser, which with few cores or a large window would make the game stutter.
class SmoothingSwitch {
public:
    bool IsOn() const { return on; }
    void CountFrame(double drawingSeconds);

private:
    bool on = true;
    // Rises with frames that speak for a change and falls with the others, so a passing hitch changes nothing.
    int evidence = 0;
};
