#pragma once

#include <vector>

#include "platform/core/Object.h"

class Node;

// Something ahead of the squad, as much of it as the screen tells.
struct Sighting {
    enum class Kind { LoneGate, SharedGate, Obstacle, Prize, Enemy, Monster };

    Kind kind = Kind::Enemy;
    float x = 0;
    float z = 0;
    float halfWidth = 0;
    // What the label of a gate or an obstacle says.
    float number = 0;
    // How fast it has been coming, in units a second.
    float speed = 0;
    // To know it again at the next look.
    Handle identity;
};

struct TrackView {
    float squadX = 0;
    float squadHalfWidth = 0;
    int soldiers = 0;
    std::vector<Sighting> ahead;
};

// The bot's eyes. They see what is drawn between the squad and the fog: places, sizes and labels, but no health, damage
// or speed that the game keeps to itself, and nothing that has yet to emerge.
class BotSight {
public:
    const TrackView& Look(float secondsSinceLastLook);

private:
    void LookAtSquad();
    void LookUnder(const Node& parent);
    void JudgeSpeeds(float seconds);

    TrackView view;
    std::vector<Sighting> seenBefore;
};
