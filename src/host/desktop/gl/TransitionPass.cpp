/*
 * Draws the transition as one strip over the screen, coloured by how far each pixel lies behind a
 * rising, bent front. The output is premultiplied, so blending must be on.
 */
#include "host/desktop/gl/TransitionPass.h"

namespace {

// Lengths are in screen heights.
constexpr std::string_view kFragmentShader = R"(
uniform float progress;
uniform vec2 screenSize;

in vec2 screen;
out vec4 pixel;

const float kSlope = 0.7;
const float kWhiteBand = 0.025, kCyanBand = 0.06, kStripe = 0.1;
const vec3 kCyan = vec3(0.36, 0.84, 1.0);
const vec3 kLightBlue = vec3(0.17, 0.56, 0.98), kDeepBlue = vec3(0.09, 0.27, 0.76);

float Past(float line, float value) { return clamp((value - line) * screenSize.y * 0.7 + 0.5, 0.0, 1.0); }

void main() {
    float drop = kSlope * screenSize.x / screenSize.y;
    float tip = smoothstep(0.0, 1.0, progress) * (1.01 + 0.5 * drop + kWhiteBand + kCyanBand);
    float behind = tip - screen.y - abs(screen.x - 0.5) * drop;

    float inBlue = behind - kWhiteBand - kCyanBand;
    float stripe = Past(0.5 * kStripe, abs(mod(inBlue + 0.5 * kStripe, 2.0 * kStripe) - kStripe));
    vec3 blue = mix(kDeepBlue, kLightBlue, screen.y) + 0.035 * stripe;

    vec3 color = mix(mix(vec3(1.0), kCyan, Past(kWhiteBand, behind)), blue, Past(0.0, inBlue));
    pixel = vec4(color, 1.0) * Past(0.0, behind);
})";

}  // namespace

// `bottom` is not set and keeps the 0 it has after linking, so the strip covers the whole screen.
TransitionPass::TransitionPass(FrameCost& frameCost) : cost(frameCost), program(kScreenVertexShader, kFragmentShader) {}

void TransitionPass::Draw(float progress, Vec2 screenSize) {
    // At 0 the tip would touch the bottom edge, where Past already gives half coverage. At 1 the
    // top corners, reached last, are 0.095 behind the front, just past the two bands' 0.085.
    if (progress <= 0) return;
    program.Use();
    program.Set("progress", progress);
    program.Set("screenSize", screenSize);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    cost.CountCall(2);
}
