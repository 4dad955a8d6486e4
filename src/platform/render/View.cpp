#include "platform/render/View.h"

Vec2 View::WorldToScreen(Vec3 point) const {
    const Vec3 seen = ToViewSpace(point);
    const Vec2 fromMiddle = Vec2(seen) / (spread * std::max(seen.z, nearPlane));
    return (fromMiddle + 1.0f) * 0.5f * screenSize;
}

Vec3 View::ScreenToWorld(Vec2 screenPosition, float depth) const {
    const Vec2 fromMiddle = screenPosition / screenSize * 2.0f - 1.0f;
    return position + rotation * (Vec3(fromMiddle * spread, 1) * depth);
}
