#pragma once

// Keeps frames to a steady beat. Times are seconds on one steady clock.
class FramePacer {
public:
    explicit FramePacer(double now) : lastStart(now), due(now) {}

    // Begins a frame and answers the time that it should advance the game by. A frame that is about on the beat counts
    // as exactly one period, so that the scheduler's jitter does not show as judder; the difference is carried, so no
    // time is lost.
    double BeginFrame(double now, double period);
    // When the next frame should begin.
    double Due() const { return due; }

private:
    double lastStart, due;
    double owed = 0;
};
