#pragma once

#include <array>

class Node;
class ParticleSystem;
class Trail;
class WorldLabel;

// The short-lived things of a run. Each plays from its start whenever its node is activated.

Trail& AddBulletModel(Node& bullet);

struct HitBurstModel {
    // The game hands out a tier's colours; a tier needs a gradient for each of these, the flash and the ring.
    std::array<ParticleSystem*, 2> singleColor;
    // The sparks.
    ParticleSystem& doubleColor;
    // By when all of it has faded.
    static constexpr float kSeconds = 0.35f;
};

HitBurstModel AddHitBurstModel(Node& burst);

// Centred on its node.
void AddDeathSmokeModel(Node& smoke);

// Floats up from a node on the ground, for a second. Answers the label of the amount.
WorldLabel& AddKillPopupModel(Node& popup);
