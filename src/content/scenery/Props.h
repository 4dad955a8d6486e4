#pragma once

#include "content/models/kit/MeshBuilder.h"
#include "platform/core/Random.h"

// What stands by the road in more than one environment. Each stands on `foot`, and may lack the faces that the camera
// cannot see from the road to its left.
namespace Props {

inline constexpr Omit kUnseenFaces = Omit::Bottom | Omit::Front;

// Rows of windows for the walls of a Building.
struct Windows {
    Vec2 size;
    Vec2 spacing;
    Color color;
    // A share of them has another colour.
    Color otherColor = kBlack;
    float otherShare = 0;
};

// A box that stands on `foot`.
void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);
// A block with windows toward the camera and toward the road.
void Building(MeshBuilder& mesh, RandomStream& random, Vec3 foot, Vec3 size, Color wall, const Windows& windows);
// A ridge that runs along z.
void GableRoof(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color roof, Color gable);

void RoundTree(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height, Color leaves);
void Palm(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height, Color leaves);
void Rock(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float radius, Color color);

// A striped sunshade on a pole.
void Parasol(MeshBuilder& mesh, Vec3 foot, float radius, Color stripe);
void Lantern(MeshBuilder& mesh, Vec3 foot, float height, Color iron);
// A pennant that flies away from the road.
void Flag(MeshBuilder& mesh, Vec3 foot, float height, Color color);

}  // namespace Props
