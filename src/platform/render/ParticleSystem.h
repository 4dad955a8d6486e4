#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

struct CanvasList;
struct Mesh;

// How one burst of particles looks and moves, in the space of its node. An asset.
struct ParticleEffect {
    enum class Shape { Puff, Glow, Spark, Star, Ring, Solid };

    // Each particle draws its own value.
    struct Range {
        float min, max;
    };

    Shape shape = Shape::Puff;
    // For Solid: lit, tumbling debris.
    const Mesh* mesh = nullptr;
    int count = 8;
    // Births are spread evenly over this time; 0 is all at once.
    float emitSeconds = 0;
    Range lifetime{0.4f, 0.6f};

    // Particles start inside this ellipsoid and leave within `spreadDegrees` of `direction`; 180 is every way.
    Vec3 startRadii = kZero;
    Vec3 direction = kUp;
    float spreadDegrees = 180;
    Range speed{1, 2};
    // The share of its speed that a particle loses each second is 1 - exp(-drag).
    float drag = 0;
    float gravity = 0;

    Range size{0.2f, 0.3f};
    // Multiplies the size at the end of a life.
    float endScale = 0;
    Range spinDegreesPerSecond{0, 0};
    // Lies in the x-z plane instead of facing the camera.
    bool flat = false;
};

// Plays a ParticleEffect. A particle's state is a function of its seed and its age, worked out when it is drawn, so a
// playing system costs a frame nothing. On an interface node, the particles are drawn on the canvas, in its units.
class ParticleSystem final : public Drawable {
public:
    struct Particle {
        // In the node's space.
        Vec3 position;
        Vec3 velocity;
        float size;
        float degrees;
        Color color;
    };

    explicit ParticleSystem(const ParticleEffect& shownEffect) : effect(&shownEffect) {}

    // From the start.
    void Play();
    // The particles vanish, as they do when the node is deactivated.
    void Stop();
    bool IsPlaying() const;

    void SetStartColor(Color color) { SetStartColor(color, color); }
    // Each particle gets a colour between the two.
    void SetStartColor(Color first, Color second);
    // Multiplies the start colour.
    void SetColorOverLifetime(const Gradient& gradient) { colorOverLifetime = gradient; }

    const ParticleEffect& Effect() const { return *effect; }
    // Particle `index` of Effect().count as it is now; false if it is unborn or gone.
    bool Sample(int index, Particle& particle) const;
    // For the interface. `placement` takes the node's space to screen pixels.
    void DrawOnCanvas(CanvasList& list, const Transform& placement) const;

    void OnEnable() override;
    void OnDisable() override;

    bool playsOnEnable = false;

private:
    struct Burst {
        double startTime;
        std::uint64_t number;
    };

    void Draw(DrawList& list) const override;
    // These take a particle in world space.
    void DrawDebris(DrawList& list, Particle particle, int index) const;
    void DrawPicture(DrawList& list, Particle particle) const;

    const ParticleEffect* effect;
    Color firstColor = kWhite, secondColor = kWhite;
    Gradient colorOverLifetime;
    Uncopied<std::optional<Burst>> burst;
};
