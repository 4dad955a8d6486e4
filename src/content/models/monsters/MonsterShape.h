#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class MeshBuilder;
struct Mesh;

// The parts of one monster, each built around its joint. One arm and one leg serve both sides, and hang straight down.
struct MonsterShape {
    const char* name;
    const Mesh& body;
    const Mesh& head;
    const Mesh& arm;
    const Mesh& leg;
    // Upright, in the right hand.
    const Mesh* weapon;
    // The right hip from the ground; the neck and the right shoulder from between the hips; a hand from its shoulder.
    Vec3 hip;
    Vec3 neck;
    Vec3 shoulder;
    Vec3 hand = kZero;
};

// All belly, with a club.
MonsterShape OgreShape();
// All shoulders and fists, with lava in its cracks.
MonsterShape GolemShape();
// Horns, wings and an axe.
MonsterShape DemonShape();

// A slanted eye with its pupil and brow, on the right of a face whose front is at `centre.z`.
void AddGlaringEye(MeshBuilder& m, Vec3 centre, Color white, Color brow);
