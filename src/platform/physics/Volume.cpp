#include "platform/physics/Volume.h"

namespace {
constexpr float kContactGap = 1e-4f;
constexpr int kMaxSweepSteps = 16;
}  // namespace

// The gap is a convex function of the distance travelled, so Newton's method closes in on the first contact from before
// it and never steps over it. A flat face takes one step, a round one about three.
std::optional<float> Volume::SweptBy(const Volume& sphere, Vec3 direction, float limit) const {
    if (Touches(sphere)) return std::nullopt;
    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps && travelled <= limit; ++step) {
        const Vec3 position = sphere.centre + direction * travelled;
        const Vec3 toCore = CoreNearest(position) - position;
        const float distance = glm::length(toCore);
        const float gap = distance - radius - sphere.radius;
        if (gap <= kContactGap) return travelled;

        const float closing = glm::dot(toCore, direction);
        if (closing <= 0) break;
        travelled += gap * distance / closing;
    }
    return std::nullopt;
}

Vec3 Volume::SurfaceNearest(Vec3 point) const {
    const Vec3 onCore = CoreNearest(point);
    return radius > 0 ? onCore + glm::normalize(point - onCore) * radius : onCore;
}
