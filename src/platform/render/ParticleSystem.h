#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Gradient.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleEffect.h"

struct CanvasList;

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
