/*
 * Works out the particles of a burst afresh whenever they are drawn, from a start time and a burst
 * number, instead of stepping stored particles from frame to frame. Play sets that pair and Stop
 * clears it. Sample turns the pair and an index into a state in the node's space, and both ways of
 * drawing build on it: Draw takes the state to world space and gives the DrawList quads or debris
 * meshes, while DrawOnCanvas writes quads in screen pixels. Draw leaves any system at or below a
 * Canvas to the other.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Node.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/EffectSprites.h"
#include "platform/ui/Canvas.h"

namespace {

using Shape = ParticleEffect::Shape;

// A spark is this much narrower than its size, and as much longer as it flies in this time.
constexpr float kSparkWidth = 0.45f;
constexpr float kSparkStreakSeconds = 0.04f;
// In the world, a star has a white-hot core.
constexpr float kCoreShare = 0.5f;
// Particles on the ground lie just above the shadows.
constexpr float kLeastHeight = 0.06f;

// Bursts are numbered apart from the game's random stream, which effects must not disturb.
PerLaunch<std::uint64_t> burstsPlayed;

float Pick(RandomStream& random, ParticleEffect::Range range) { return random.Range(range.min, range.max); }

// Evenly over the part of a sphere within `spreadDegrees` of `axis`.
Vec3 PickDirection(RandomStream& random, Vec3 axis, float spreadDegrees) {
    // Equal steps along the axis cut equal areas from a sphere, so an even pick of the cosine
    // spreads directions evenly. 180 degrees allows -1 to 1, the whole sphere; 0 gives the axis
    // itself. `axis` must have unit length.
    const float along = random.Range(std::cos(glm::radians(spreadDegrees)), 1);
    const float turn = random.Range(0, 2 * kPi);
    // Near the vertical, the cross product with up would shrink to nothing, so right takes its
    // place.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const Vec3 outward = side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn);
    // Rounding may take the difference just below zero, where the root would not be a number.
    return axis * along + outward * std::sqrt(std::max(0.0f, 1 - along * along));
}

// Moves a newborn particle to where gravity and drag have taken it by `age`.
void Fly(ParticleSystem::Particle& particle, const ParticleEffect& effect, float age) {
    const Vec3 pull = -kUp * effect.gravity;
    // Without drag the formula below would divide by zero. Rising at 2 against gravity 4, a
    // particle of age 0.5 has climbed (2 - 1) * 0.5 = 0.5 and come to rest. The position is moved
    // first because it needs the starting velocity.
    if (effect.drag <= 0) {
        particle.position += (particle.velocity + pull * (age / 2)) * age;
        particle.velocity += pull * age;
        return;
    }
    // Drag pulls the velocity toward a terminal one, and only the excess over it decays. This is
    // the exact solution for any age, so the path does not depend on the frame rate.
    const Vec3 terminal = pull / effect.drag, excess = particle.velocity - terminal;
    const float kept = std::exp(-effect.drag * age);
    particle.position += terminal * age + excess * ((1 - kept) / effect.drag);
    particle.velocity = terminal + excess * kept;
}

// Half the width and half the height of a particle's picture, in the plane that it is drawn in.
struct Spread {
    Vec2 right, up;
};

Spread SpreadOf(const ParticleSystem::Particle& particle, Shape shape, Vec2 velocityInPlane) {
    const float half = particle.size / 2;
    const float speed = glm::length(velocityInPlane);
    if (shape == Shape::Spark && speed > 0) {
        const Vec2 along = velocityInPlane / speed;
        // A spark of size 0.2 flying at 5 reaches 0.1 + 0.1 = 0.2 each way along its flight and
        // 0.045 to each side. Its own rotation is ignored; at rest it is turned like the other
        // shapes.
        return {Vec2(along.y, -along.x) * (half * kSparkWidth), along * (half + speed * kSparkStreakSeconds / 2)};
    }
    const float radians = glm::radians(particle.degrees);
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * half;
    return {right, {-right.y, right.x}};
}

bool IsOnCanvas(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->Get<Canvas>()) return true;
    }
    return false;
}

}  // namespace

// A fresh number gives each play its own random particles, even when two start at the same moment.
void ParticleSystem::Play() { burst.value = Burst{Time::Now(), ++*burstsPlayed}; }

void ParticleSystem::Stop() { burst.value.reset(); }

bool ParticleSystem::IsPlaying() const {
    // An upper bound: births end by emitSeconds and no life exceeds the maximum, so this may stay
    // true briefly after the last particle is gone.
    return burst.value && Time::Now() - burst.value->startTime < effect->emitSeconds + effect->lifetime.max;
}

void ParticleSystem::SetStartColor(Color first, Color second) {
    firstColor = first;
    secondColor = second;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // The burst is forgotten, so enabling the node again does not resume it midway.
    Stop();
}

bool ParticleSystem::Sample(int index, Particle& particle) const {
    if (!burst.value) return false;
    // The index takes the low 16 bits, so bursts of up to 65536 particles do not overlap: burst 3,
    // particle 5 starts from 196613. Every call repeats the same picks in the same order; adding,
    // removing or reordering one changes the values of those after it.
    RandomStream random(RandomStream(burst.value->number << 16 | index).Next());
    // With emitSeconds 1 and a count of 4, births fall at 0, 0.25, 0.5 and 0.75.
    const float age = float(Time::Now() - burst.value->startTime) - effect->emitSeconds * index / effect->count;
    const float lifetime = Pick(random, effect->lifetime);
    // A lifetime of 0 also ends here, before the division below.
    if (age < 0 || age >= lifetime) return false;

    const float lived = age / lifetime;
    particle.position = PickDirection(random, kUp, 180) * effect->startRadii;
    // The root favours the outer part: half the particles start beyond 0.71 of the way out.
    particle.position *= std::sqrt(random.Range(0, 1));
    // The effect's direction need not have unit length, but must not be zero.
    particle.velocity = PickDirection(random, glm::normalize(effect->direction), effect->spreadDegrees);
    particle.velocity *= Pick(random, effect->speed);
    Fly(particle, *effect, age);

    // What grows does so early and what shrinks does so late, which gives a burst its punch.
    const float change = effect->endScale > 1 ? lived * (2 - lived) : lived * lived;
    // Halfway through life, an endScale of 0 leaves 0.75 of the size, and an endScale of 3 has
    // already reached 2.5 times.
    particle.size = Pick(random, effect->size) * Lerp(1.0f, effect->endScale, change);
    particle.degrees = random.Range(0, 360);
    particle.degrees += Pick(random, effect->spinDegreesPerSecond) * age;
    particle.color = Lerp(firstColor, secondColor, random.Range(0, 1)) * colorOverLifetime.At(lived);
    return true;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!IsPlaying() || IsOnCanvas(GetNode())) return;
    const Transform drawn = GetNode().Drawn();
    // One group for the whole burst: its pictures sort against the rest of the world by the node's
    // position and keep their index order among themselves.
    list.BeginQuads(drawn.position);
    for (int index = 0; index < effect->count; ++index) {
        Particle particle;
        if (!Sample(index, particle)) continue;
        particle.position = drawn.Apply(particle.position);
        // A velocity is scaled and turned but not moved. Size follows the x scale alone, without
        // its sign, so mirroring does not make it negative.
        particle.velocity = drawn.rotation * (drawn.scale * particle.velocity);
        particle.size *= std::abs(drawn.scale.x);
        if (effect->shape == Shape::Solid) {
            DrawDebris(list, particle, index);
        } else {
            DrawPicture(list, particle);
        }
    }
}

void ParticleSystem::DrawDebris(DrawList& list, Particle particle, int index) const {
    if (!effect->mesh) return;
    // Seeded by the index alone, so a piece keeps its tumbling axis from frame to frame.
    RandomStream random(index);
    const Quat tumble = glm::angleAxis(glm::radians(particle.degrees), PickDirection(random, kUp, 180));
    particle.position.y = std::max(particle.position.y, kLeastHeight);
    list.AddMesh(*effect->mesh, {particle.position, tumble, Vec3(particle.size)}, {.baseColor = particle.color});
}

void ParticleSystem::DrawPicture(DrawList& list, Particle particle) const {
    // Visibility gives 0 off the screen, which the next line turns into an early exit.
    particle.color.a *= list.Visibility(particle.position, particle.size);
    if (particle.color.a <= 0) return;
    if (effect->flat) particle.position.y = std::max(particle.position.y, kLeastHeight);

    const View& view = list.GetView();
    const glm::mat2x3 plane = effect->flat ? glm::mat2x3(kRight, kForward) : glm::mat2x3(view.Right(), view.Up());
    // A vector times this matrix gives its dot products with the two plane axes, the velocity as
    // seen in the plane; the matrix times a vector, below, goes back to the world.
    const Spread spread = SpreadOf(particle, effect->shape, particle.velocity * plane);
    const Vec3 right = plane * spread.right, up = plane * spread.up;
    const auto addLayer = [&](float share, Color color) {
        list.AddQuad({.corners = WorldQuad::Corners(particle.position, right * share, up * share),
                      .bottomColor = color,
                      .topColor = color,
                      .sprite = &EffectSprites::ForParticle(effect->shape)});
    };
    addLayer(1, particle.color);
    // Added second, so it lies over the coloured star.
    if (effect->shape == Shape::Star) addLayer(kCoreShare, kWhite.WithAlpha(particle.color.a));
}

void ParticleSystem::DrawOnCanvas(CanvasList& list, const Transform& placement) const {
    if (!IsPlaying()) return;
    for (int index = 0; index < effect->count; ++index) {
        Particle particle;
        if (!Sample(index, particle)) continue;
        const auto [right, up] = SpreadOf(particle, effect->shape, Vec2(particle.velocity));
        // The offsets are applied in the node's space, before the placement, so its rotation and
        // scale shape the picture as well. Depth is dropped.
        const auto at = [&](Vec2 offset) { return Vec2(placement.Apply({Vec2(particle.position) + offset, 0})); };
        // Pushed straight into the list with corners that may be turned, so the current clip has
        // to be copied here; CanvasList::Add would have supplied it.
        list.quads.push_back({.corners = {at(-right - up), at(up - right), at(right + up), at(right - up)},
                              .color = particle.color,
                              .clip = list.clip,
                              .sprite = &EffectSprites::ForParticle(effect->shape)});
    }
}
