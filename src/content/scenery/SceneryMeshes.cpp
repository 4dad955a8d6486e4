/*
 * Runs the design functions of an environment and stores what they draw as meshes. Build and
 * BuildRoadside hand a design a fresh builder and random stream, and Finish trims the result. The
 * backdrop goes further: its horizon gets light and haze painted into the vertex colours, and then
 * the heavens are joined on unpainted. At night bright vertices are relit, in the backdrop before
 * that painting, in the roadsides, monument and grounds at the end of the constructor.
 */
#include "content/scenery/SceneryMeshes.h"

#include "platform/render/Atmosphere.h"

namespace {

// The horizon rises out of the ground's haze and clears toward its peaks.
constexpr float kClearHeight = 9;
constexpr float kNearRidgeZ = 90, kNearRidgeHaze = 0.3f;
constexpr float kFarRidgeZ = 135, kFarRidgeHaze = 0.58f;

// So that the two sides of the road are no mirror images.
constexpr int kPlotsApart = 2;

Mesh Finish(MeshBuilder& builder) {
    Mesh mesh = builder.Build();
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return mesh;
}

// Each mesh has its own dice, so editing one never reshuffles another.
Mesh Build(void (*design)(MeshBuilder&, RandomStream&)) {
    MeshBuilder builder;
    RandomStream random;
    design(builder, random);
    return Finish(builder);
}

Mesh BuildRoadside(const Environment& environment, int stretch) {
    MeshBuilder builder;
    RandomStream random(stretch);
    environment.roadside(builder, stretch, random);
    const int plotOpposite = (stretch + kPlotsApart) % kStretchCount;
    // The same stream runs on into the second side, so its dice differ from the first. Stretch 0
    // gets plot 0 here and plot 2 mirrored across the road.
    builder.With({.scale = {-1, 1, 1}}, [&] { environment.roadside(builder, plotOpposite, random); });
    return Finish(builder);
}

// Whatever faces up is lit in full.
void SwitchOnLights(Mesh& mesh) {
    for (Mesh::Vertex& vertex : mesh.vertices) {
        if (std::max({vertex.color[0], vertex.color[1], vertex.color[2]}) == 255) vertex.normal = kUp;
    }
}

void PaintLightAndHaze(Mesh::Vertex& vertex, Color fogColor) {
    const Atmosphere day;
    const float sunshine = std::max(glm::dot(vertex.normal, glm::normalize(day.directionToSun)), 0.0f);
    const Color own = Color::FromBytes(vertex.color);
    const Color lit = own * (day.skyLight + day.sunLight * sunshine);

    const float peakHaze = Lerp(kNearRidgeHaze, kFarRidgeHaze, InverseLerp(kNearRidgeZ, kFarRidgeZ, vertex.position.z));
    // Haze is 0.78 at y 0 and reaches peakHaze at y 9. At z 112.5 peakHaze is 0.44, so a point 4.5
    // up gets 0.61.
    const float haze = Lerp(SceneryMeshes::kFogStrength, peakHaze, vertex.position.y / kClearHeight);
    vertex.color = Lerp(lit, fogColor, haze).WithAlpha(own.a).Bytes();
}

Mesh BuildBackdrop(const Environment& environment) {
    Mesh backdrop = Build(environment.horizon);
    // Has to come before the painting, which reads the normals.
    if (environment.isNight) SwitchOnLights(backdrop);
    for (Mesh::Vertex& vertex : backdrop.vertices) PaintLightAndHaze(vertex, environment.fogColor);

    const Mesh heavens = Build(environment.heavens);
    // Indices shift by the horizon's vertex count, so this must run before the heavens' vertices
    // are added.
    for (const std::uint32_t index : heavens.indices) backdrop.indices.push_back(backdrop.vertices.size() + index);
    backdrop.vertices.insert(backdrop.vertices.end(), heavens.vertices.begin(), heavens.vertices.end());
    return backdrop;
}

}  // namespace

SceneryMeshes::SceneryMeshes(const Environment& environment)
    : road(Build(environment.road)),
      backdrop(BuildBackdrop(environment)),
      monument(Build(environment.monument)),
      grounds(Build(environment.grounds)) {
    MeshBuilder strips;
    environment.ground(strips);
    ground = Finish(strips);
    for (int i = 0; i < kStretchCount; ++i) roadsides[i] = BuildRoadside(environment, i);

    if (!environment.isNight) return;
    for (Mesh& roadside : roadsides) SwitchOnLights(roadside);
    SwitchOnLights(monument);
    SwitchOnLights(grounds);
}
