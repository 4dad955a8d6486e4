/*
 * Draws instanced meshes and the sky behind them. SetUp gives both programs the same sky uniforms,
 * and both fragment shaders call the same Sky(), so a mesh deep in fog takes on the colour of the
 * sky at its pixel. DrawMeshes and DrawSky use the uniforms of the latest SetUp, which must
 * therefore come first. Bind uploads a mesh when it is first drawn, while the instances go through
 * one shared buffer that is refilled for each batch.
 */
#include "host/desktop/gl/WorldPass.h"

#include <string>

namespace {

// Locations 0 to 2 advance by vertex, 3 to 8 by instance; the mat3 takes up 3, 4 and 5. Dividing
// the normal by the squared scale keeps it upright on a stretched model: an axis twice as long
// divides by 4 and multiplies by 2, leaving half. This holds for axes at right angles.
constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3 axes;
layout(location = 6) in vec3 origin;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec3 look;  // Glow, fog strength, lit.

uniform mat4 worldToClip;
uniform vec3 toSun, sunLight, skyLight;
uniform vec2 fogRange;

out vec4 shade;
out vec2 fog;  // How far into it, and its strength.

void main() {
    gl_Position = worldToClip * vec4(origin + axes * position, 1.0);

    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 facing = normalize(axes * (normal / squaredScale));
    vec3 light = skyLight * (0.9 + 0.1 * facing.y) + sunLight * max(dot(facing, toSun), 0.0);
    shade = color * tint;
    shade.rgb = mix(shade.rgb * mix(vec3(1.0), light, look.z), vec3(1.0), look.x);

    fog = vec2((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), look.y);
})";

// The curve starts at 0 and reaches 0.6 + 1.1 - 0.7 = 1 at the top, so it ends exactly on
// `skyColor`.
constexpr std::string_view kSkyColor = R"(
uniform vec3 fogColor, skyColor;
uniform vec2 skyRows;  // The horizon's, and 1 / the number above it.

vec3 Sky() {
    float height = clamp((gl_FragCoord.y - skyRows.x) * skyRows.y, 0.0, 1.0);
    return mix(fogColor, skyColor, height * (0.6 + height * (1.1 - 0.7 * height)));
}
)";

constexpr std::string_view kMeshFragmentShader = R"(
in vec4 shade;
in vec2 fog;
out vec4 pixel;

void main() {
    pixel = vec4(mix(shade.rgb, Sky(), smoothstep(0.0, 1.0, fog.x) * fog.y), 1.0) * shade.a;
})";

constexpr std::string_view kSkyFragmentShader = R"(
out vec4 pixel;

void main() { pixel = vec4(Sky(), 1.0); })";

// Keeps the fog's start and end apart, as the vertex shader divides by their difference.
constexpr float kThinnestFog = 0.01f;
// Leaves at least a tenth of the screen above the horizon, so that SetUp's 1 / (1 - horizon) stays
// finite.
constexpr float kHighestHorizon = 0.9f;

// GLSL wants a function declared before its use, so Sky() goes in front.
std::string WithSky(std::string_view source) { return std::string(kSkyColor).append(source); }

// Where the ground meets the fog's end, as a share of the screen's height.
float Horizon(const View& view, const Atmosphere& atmosphere) {
    const float upright = view.Up().y;
    // With the camera's up vector level or pointing down, the division below would fail or turn
    // the result over.
    if (upright <= 0) return kHighestHorizon;
    // Solves for the ray Forward + slope * Up that sinks by the camera's height over the fog's end
    // distance. A level camera at height 10 with the fog's end at 100 gives -0.1; with a spread of
    // 0.5 that is 0.4 of the screen.
    const float slope = -(view.position.y / atmosphere.fogEndDistance + view.Forward().y) / upright;
    return std::clamp((slope / view.spread.y + 1) / 2, 0.0f, kHighestHorizon);
}

}  // namespace

WorldPass::WorldPass(FrameCost& frameCost)
    : cost(frameCost),
      meshProgram(kMeshVertexShader, WithSky(kMeshFragmentShader)),
      skyProgram(kScreenVertexShader, WithSky(kSkyFragmentShader)) {}

void WorldPass::SetUp(const View& view, const Atmosphere& atmosphere) {
    const float horizon = Horizon(view, atmosphere);
    const auto useWithSky = [&](const GlProgram& program) {
        program.Use();
        program.Set("fogColor", atmosphere.fogColor);
        program.Set("skyColor", atmosphere.skyColor);
        // In pixel rows, to match gl_FragCoord: a horizon of 0.4 on 1000 rows gives 400 and 1 /
        // 600.
        program.Set("skyRows", Vec2(horizon * view.screenSize.y, 1 / ((1 - horizon) * view.screenSize.y)));
    };
    useWithSky(skyProgram);
    // Has to come before the mesh program is put in use, since Set writes to the current one.
    // Below this height the fog colour from the clear shows, which equals Sky() at the horizon.
    skyProgram.Set("bottom", horizon);

    useWithSky(meshProgram);
    meshProgram.Set("worldToClip", view.WorldToClip());
    meshProgram.Set("toSun", glm::normalize(atmosphere.directionToSun));
    meshProgram.Set("sunLight", atmosphere.sunLight);
    meshProgram.Set("skyLight", atmosphere.skyLight);
    const float fogEnd = atmosphere.fogEndDistance;
    // A start of 50 with an end of 50 becomes 49.99.
    meshProgram.Set("fogRange", Vec2(std::min(atmosphere.fogStartDistance, fogEnd - kThinnestFog), fogEnd));
}

void WorldPass::DrawMeshes(std::span<const MeshBatch> batches) {
    meshProgram.Use();
    glEnable(GL_CULL_FACE);
    for (const MeshBatch& batch : batches) {
        Bind(*batch.mesh);
        FillBuffer(GL_ARRAY_BUFFER, instances, batch.instances, GL_STREAM_DRAW);
        // Mirroring reverses the winding, so the front face is swapped, or culling would remove
        // the near side.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const int indexCount = batch.mesh->indices.size(), instanceCount = batch.instances.size();
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
        cost.CountCall(indexCount / 3 * instanceCount);
    }
    // The quads and strips of the other passes do not keep to this winding.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void WorldPass::DrawSky() {
    skyProgram.Use();
    // Needs no vertex array, as the shader works its corners out for itself.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    cost.CountCall(2);
}

// Meshes are known by address and uploaded once, so a mesh must neither move nor change after it
// is first drawn.
void WorldPass::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = uploaded.try_emplace(&mesh);
    const Geometry& geometry = entry->second;
    glBindVertexArray(geometry.layout);
    if (!isNew) return;

    // The layout bound above records this index buffer, which is why a later call can return
    // early.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, mesh.indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, geometry.vertices, mesh.vertices, GL_STATIC_DRAW);
    SetAttribute<Mesh::Vertex>(0, 3, GL_FLOAT, offsetof(Mesh::Vertex, position));
    SetAttribute<Mesh::Vertex>(1, 3, GL_FLOAT, offsetof(Mesh::Vertex, normal));
    SetAttribute<Mesh::Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color));

    // Attributes read from the buffer bound while they are set, so this switches from the mesh's
    // vertices to the shared instances.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (int axis = 0; axis < 3; ++axis) {
        SetAttribute<MeshInstance>(3 + axis, 3, GL_FLOAT, offsetof(MeshInstance, axes) + axis * sizeof(Vec3), 1);
    }
    SetAttribute<MeshInstance>(6, 3, GL_FLOAT, offsetof(MeshInstance, position), 1);
    SetAttribute<MeshInstance>(7, 4, GL_FLOAT, offsetof(MeshInstance, tint), 1);
    // Reads three floats from `glow` onwards into `look`, so glow, fog strength and lit must lie
    // side by side in MeshInstance.
    SetAttribute<MeshInstance>(8, 3, GL_FLOAT, offsetof(MeshInstance, glow), 1);
}
