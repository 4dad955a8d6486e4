#pragma once

#include "content/art/Painter.h"

// Drawings that several sprites share. Each lies within 50 of the origin.
namespace Motifs {

// Pointing up.
void DrawBullet(const Painter& p);

}  // namespace Motifs
