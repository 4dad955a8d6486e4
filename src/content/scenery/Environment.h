#pragma once

#include "content/models/kit/MeshBuilder.h"
#include "platform/core/Random.h"

// The road and the roadside are a loop of stretches that pass the squad again and again.
inline constexpr float kStretchLength = 10;
inline constexpr int kStretchCount = 6;

// The design of one environment: its colours, and a function that builds each of its meshes. Measures in those
// functions are a drawing, not tuning: they go unnamed, in world units.
struct Environment {
    Color skyColor;
    Color fogColor;

    // What stands still because it looks the same all along the track: strips of ground, road and kerb.
    void (*ground)(MeshBuilder& mesh);
    // The paving and markings of any stretch, from z = 0 to kStretchLength.
    void (*road)(MeshBuilder& mesh, RandomStream& random);
    // The right side of one stretch; `plot` is below kStretchCount. The left side is other plots, mirrored.
    void (*roadside)(MeshBuilder& mesh, int plot, RandomStream& random);
    // Land and buildings from z = 90 on. They never come nearer.
    void (*horizon)(MeshBuilder& mesh, RandomStream& random);
    // Clouds and lights behind the horizon, drawn in just the colours given.
    void (*heavens)(MeshBuilder& mesh, RandomStream& random);

    // The landmark, and the grounds around it, which take the place of the roadside. Above a height of about 8 it would
    // be behind the progress bar.
    void (*monument)(MeshBuilder& mesh, RandomStream& random);
    void (*grounds)(MeshBuilder& mesh, RandomStream& random);

    // At night, a colour with a channel at its maximum is a light: it is as bright on the shaded side as in the sun.
    bool isNight = false;
};

namespace Environments {

// A cobbled avenue in blossom, to an iron lattice tower.
extern const Environment kBoulevard;
// A sandstone way between palms and ruins, to the pyramids.
extern const Environment kDesert;
// A boardwalk over the sea, to a statue with a torch.
extern const Environment kHarbour;
// A promenade between pools at sunset, to a needle of a skyscraper.
extern const Environment kResort;
// A snowy mountain pass, to an iron bridge.
extern const Environment kHighlands;
// A street at night, to the city's skyline.
extern const Environment kDowntown;

}  // namespace Environments
