/*
 * Converts between canvas units and screen pixels, and lists the running canvases in drawing
 * order. The scale is worked out from the screen size at each call, so a new size counts from the
 * next call on. OnCreate records each canvas, and Running sorts the live ones afresh.
 */
#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<std::vector<Ref<Canvas>>> createdCanvases;
PerLaunch<std::vector<Canvas*>> runningCanvases;
}  // namespace

float Canvas::PixelsPerUnit() {
    // The smaller ratio lets the whole design fit. A screen of 1080 by 2400 gives 1 and 1.25, so a
    // unit is 1 pixel and Area is 2400 units high.
    const Vec2 fit = Input::ScreenSize() / kDesignSize;
    return std::min(fit.x, fit.y);
}

Rect Canvas::Area() {
    const Vec2 half = Input::ScreenSize() / (2 * PixelsPerUnit());
    return {-half, half};
}

Transform Canvas::ToScreen() { return {.position = {Input::ScreenSize() / 2.0f, 0}, .scale = Vec3(PixelsPerUnit())}; }

Transform Canvas::ToScreen(const Node& node) { return ToScreen() * node.World(); }

Vec2 Canvas::FromScreen(const Node& node, Vec2 screenPosition) { return ToScreen(node).Unapply({screenPosition, 0}); }

Rect Canvas::ScreenBounds(const Node& node, Rect localArea) {
    const Transform toScreen = ToScreen(node);
    const Vec2 centre = toScreen.Apply({localArea.Centre(), 0});
    const Vec3 half = toScreen.scale * Vec3(localArea.Size() / 2.0f, 0);
    // Bounds of a turned rectangle: both half sides are rotated and their absolute parts added.
    // Halves of 3 and 1, turned by 90 degrees, reach 1 across and 3 up.
    const Vec2 reach = glm::abs(toScreen.rotation * kRight * half.x) + glm::abs(toScreen.rotation * kUp * half.y);
    return {centre - reach, centre + reach};
}

std::span<Canvas* const> Canvas::Running() {
    std::vector<Canvas*>& sorted = *runningCanvases;
    sorted.clear();
    for (const Ref<Canvas>& canvas : *createdCanvases) {
        if (!canvas || !canvas->IsRunning()) continue;
        // The upper bound lies behind equal orders, and createdCanvases is in order of creation,
        // so the later canvas ends up on top.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->sortOrder, {}, &Canvas::sortOrder), canvas.Get());
    }
    return sorted;
}

void Canvas::OnCreate() {
    std::erase_if(*createdCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    createdCanvases->push_back(*this);
}
