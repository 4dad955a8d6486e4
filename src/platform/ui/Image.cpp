/*
 * Draws a transition quad when the material's shader asks for one, and otherwise a picture, fitted
 * to the sprite's shape if wanted.
 */
#include "platform/ui/Image.h"

#include "platform/core/Node.h"
#include "platform/render/CanvasList.h"
#include "platform/ui/UiRect.h"

namespace {
Rect FitInside(Rect area, Vec2 shape) {
    // The scarcer direction sets the scale: a shape of 200 by 100 in an area of 100 by 100 has
    // room for 0.5 and 1, and becomes 100 by 50.
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}
}  // namespace

void Image::SetNativeSize() {
    UiRect* rect = GetNode().Get<UiRect>();
    // The size less its delta is the anchors' share. If that is 30 and the sprite is 100 wide, the
    // delta becomes 70.
    if (sprite && rect) rect->SetSizeDelta(sprite->size - (rect->Size() - rect->SizeDelta()));
}

void Image::Draw(CanvasList& list, Rect area, const Transform& placement) const {
    if (material && material->shader && material->shader->program == Shader::Program::Transition) {
        list.Add({.kind = CanvasQuad::Kind::Transition, .color = color * tint, .amount = material->progress}, area,
                 placement);
    } else {
        list.AddPicture(sprite, sprite && preserveAspect ? FitInside(area, sprite->size) : area, placement,
                        color * tint);
    }
}
