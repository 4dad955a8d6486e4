#pragma once

#include <initializer_list>

#include "content/scenery/Environment.h"

// What the environments draw their ground, their road and their sky with.
namespace Landscape {

// Flat things lie one above the other, all below the shadows of the track's objects.
inline constexpr float kPavingY = 0.01f;
inline constexpr float kPaintY = 0.02f;
inline constexpr float kKerbY = 0.16f;
// The ground and the horizon reach this far to each side, for wide windows.
inline constexpr float kWorldEdge = 130;

constexpr Color Shade(Color color, float brightness) { return (color * brightness).WithAlpha(1); }
Color AnyOf(RandomStream& random, std::initializer_list<Color> colors);

// What `add` adds stands at `position`, enlarged and turned about the vertical.
template <class Add>
void At(MeshBuilder& mesh, Vec3 position, float scale, float yaw, Add add) {
    mesh.With({position, Euler({0, yaw, 0}), kOne * scale}, add);
}

// Calls `add` with the middle of each of `count` even shares of a stretch.
template <class Add>
void Along(int count, Add add) {
    for (int i = 0; i < count; ++i) add((float(i) + 0.5f) * kStretchLength / float(count));
}

// Calls `add` with places about `gap` apart from one edge of the world to the other, but for those within `clearing` of
// the middle, where the landmark shows.
template <class Add>
void Across(RandomStream& random, float gap, float clearing, Add add) {
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = clearing + random.Range(0, gap / 2); x < kWorldEdge; x += gap * random.Range(0.7f, 1.3f)) {
            add(side * x);
            if (x > kWorldEdge / 2) x += gap;  // Seldom seen.
        }
    }
}

// --- The ground

// A strip on each side of the centre line, from behind the camera to the horizon.
void Strips(MeshBuilder& mesh, float fromX, float toX, float y, Color color);
// The road's whole width, under its paving and its markings.
void Roadbed(MeshBuilder& mesh, Color color);
// From the road's edge out to `toX`, with its face toward the road.
void Kerbs(MeshBuilder& mesh, float toX, Color color);
// A stretch of road laid in courses like brickwork, each stone a little lighter or darker.
void Paving(MeshBuilder& mesh, RandomStream& random, Vec2 stone, float joint, Color color, float variety);
void Dashes(MeshBuilder& mesh, float x, Vec2 size, int count, Color color);
// Every other kerbstone of a stretch.
void KerbStones(MeshBuilder& mesh, float toX, int count, Color color);
// A level ellipse.
void Patch(MeshBuilder& mesh, Vec3 centre, Vec2 radii, Color color, int sides = 8);
// A round platform under a landmark, its front 2 before the landmark's place.
void Plaza(MeshBuilder& mesh, Vec2 radii, Color rim, Color floor);

// --- The distance

void Hill(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color);
// An upright disc that faces the camera.
void Disc(MeshBuilder& mesh, Vec3 centre, float radius, Color color, int sides = 20);
// A sun or a moon, with a halo that fades into `sky`.
void Glow(MeshBuilder& mesh, Vec3 centre, float radius, Color color, Color sky);
void Clouds(MeshBuilder& mesh, RandomStream& random, Color color, Color underside);

}  // namespace Landscape
