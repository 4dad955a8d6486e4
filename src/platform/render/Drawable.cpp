/*
 * Keeps the launch's roster of enabled drawables and calls Draw on them; each one leaves the
 * roster through the place it was entered with.
 */
#include "platform/render/Drawable.h"

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<Roster<Drawable>> drawables;
}  // namespace

void Drawable::DrawAll(DrawList& list) {
    drawables->ForEach([&](const Drawable& drawable) { drawable.Draw(list); });
}

void Drawable::OnEnable() { drawables->Add(*this, drawPlace); }

void Drawable::OnDisable() { drawables->Remove(drawPlace); }
