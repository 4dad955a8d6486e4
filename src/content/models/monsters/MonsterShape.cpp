/*
 * Draws an eye out of a shallow white box, a pupil 0.01 clear of its front and a brow that rises
 * outward.
 */
#include "content/models/monsters/MonsterShape.h"

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"

void AddGlaringEye(MeshBuilder& m, Vec3 centre, Color white, Color brow) {
    m.Box(centre, {0.3f, 0.24f, 0.08f}, white, Omit::Back);
    m.Wall(centre + Vec3{-0.04f, -0.02f, 0.05f}, {0.12f, 0.15f}, 1, ModelColors::kInk);
    m.Beam(centre + Vec3{-0.2f, 0.1f, 0.03f}, centre + Vec3{0.22f, 0.25f, 0}, 0.15f, brow);
}
