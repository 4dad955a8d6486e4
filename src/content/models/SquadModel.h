#pragma once

#include "platform/core/Math.h"

class Animator;
class MeshRenderer;
class Node;
class ParticleSystem;

// What the squad shows besides its soldiers.
struct SquadModel {
    // Of `jumpingWeapon`: from this local position to this one in the world.
    static constexpr Vec3 kJumpStart{0, 1.2f, -4.5f};
    static constexpr Vec3 kJumpEnd{0, 0.9f, 0};

    // The trigger "Scale", which pulses the squad's node.
    Animator& animator;
    // Each on a node of its own, which may be scaled.
    ParticleSystem& additionParticles;
    ParticleSystem& bonusParticles;
    ParticleSystem& fireRateParticles;
    // Inactive.
    Node& jumpingWeapon;
    MeshRenderer& jumpingWeaponRenderer;
};

SquadModel AddSquadModel(Node& squad);
