/*
 * Maps the progress of a tween to eased progress, by a named formula or a hand-drawn curve.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

#include <glm/ext/scalar_constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::Unset:
        case Ease::OutQuad: break;
    }
    return glm::quadraticEaseOut(t);
}

float Curve::At(float time) const {
    if (keys.empty()) return time;
    // Finds the first key later than `time`, so between two keys from.time <= time < to.time holds
    // and `span` cannot be zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // The cubic that has the value and the slope of both keys.
    const Key& from = next[-1];
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. With keys (0, 0) and (1, 1), both of
    // slope 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - to.slope * t);
}
