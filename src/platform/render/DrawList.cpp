/*
 * Builds a frame's Picture in stages. Collect empties the lists, calls the Animator and, when the
 * main camera is running, has the drawables report their meshes, shadows and quads; the interface
 * is added with or without a world. CollectWorld sets up the view, the fog and the culling planes
 * before the drawables run, because the calls they make read them, and it batches and sorts only
 * once they are done. Mesh instances are gathered in records, one to a mesh, that outlast the
 * frame, and the batches point into those records instead of copying them.
 */
#include "platform/render/DrawList.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Ui.h"

namespace {

// The smallest step above zero in 8-bit alpha; anything fainter is dropped.
constexpr float kLeastOpacity = 1.0f / 255;
// From here on a mesh dissolves, or it would stand as a pale shape before a backdrop that shows through the fog.
constexpr float kDissolvingFog = 0.5f;

MeshInstance MakeInstance(const Transform& placement, const Material& material) {
    const glm::mat3 turn = glm::mat3_cast(placement.rotation);
    const Vec3 scale = placement.scale;
    // A material without a shader counts as lit.
    const bool unlit = material.shader && material.shader->program == Shader::Program::Unlit;
    return {.axes = {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z},
            .position = placement.position,
            .tint = material.baseColor.WithAlpha(Clamp01(material.baseColor.a * material.fade)),
            .glow = material.Glow(),
            .fogStrength = material.fogStrength,
            .lit = unlit ? 0.0f : 1.0f};
}

}  // namespace

Picture& DrawList::Collect() {
    Clear();
    Animator::PoseForDrawing();
    picture.hasWorld = Camera::Main && Camera::Main->IsRunning();
    if (picture.hasWorld) CollectWorld(Camera::Main->GetView());
    Ui::Draw(picture.canvas);
    return picture;
}

void DrawList::Clear() {
    picture.opaque.clear();
    picture.shadows.clear();
    picture.fading.clear();
    picture.quads.clear();
    picture.canvas.quads.clear();
    unsortedQuads.clear();
    quadGroups.clear();
    // The records and the capacity of their vectors are kept, so a mesh is measured only once.
    for (MeshUse* use : usesBySize) {
        for (auto& byMirroring : use->instances) {
            for (auto& instances : byMirroring) instances.clear();
        }
    }
}

void DrawList::CollectWorld(const View& view) {
    picture.view = view;
    picture.atmosphere = Atmosphere::Current();

    // Each plane passes through the eye. Normalizing makes DistanceTo a true distance, which the
    // culling tests compare with radii. With a spread.x of 0.5, the view-space point (-0.5, 0, 1)
    // gives -0.5 + 0.5 * 1 = 0, so it lies exactly on the left side.
    const auto throughEye = [&](Vec3 inward) {
        const Vec3 normal = view.rotation * glm::normalize(inward);
        return Plane{normal, -glm::dot(normal, view.position)};
    };
    frustum = {throughEye(kForward), throughEye({1, 0, view.spread.x}), throughEye({-1, 0, view.spread.x}),
               throughEye({0, 1, view.spread.y}), throughEye({0, -1, view.spread.y})};
    // The cross product with up is horizontal however the camera is pitched.
    levelForward = glm::cross(view.Right(), kUp);

    Drawable::DrawAll(*this);
    // Must follow DrawAll: a batch holds a span over an instance vector, and a later push_back
    // could move that vector's storage.
    BatchMeshes();
    SortQuads();
}

float DrawList::Visibility(Vec3 centre, float radius, float fogStrength) const {
    for (const Plane& plane : frustum) {
        if (plane.DistanceTo(centre) < -radius) return 0;
    }
    return 1 - fogStrength * picture.atmosphere.FogAt(frustum[0].DistanceTo(centre));
}

void DrawList::AddMesh(const Mesh& mesh, const Transform& placement, const Material& material) {
    const float volume = placement.scale.x * placement.scale.y * placement.scale.z;
    if (volume == 0 || mesh.indices.empty()) return;

    MeshUse& use = UseOf(mesh);
    MeshInstance instance = MakeInstance(placement, material);
    instance.tint.a *= Presence(use, instance);
    // An odd number of negative scales mirrors the mesh: (-1, 1, 1) has volume -1, while (-1, -1,
    // 1) has volume 1 and is merely a half turn.
    if (instance.tint.a >= kLeastOpacity) use.instances[instance.tint.a < 1][volume < 0].push_back(instance);
}

DrawList::MeshUse& DrawList::UseOf(const Mesh& mesh) {
    // Keyed by address, so a mesh must stay alive and unchanged. The map's elements do not move
    // when it grows, which lets usesBySize keep pointers to them.
    const auto [entry, isNew] = meshUses.try_emplace(&mesh);
    MeshUse& use = entry->second;
    if (!isNew) return use;

    Vec3 min = mesh.vertices.front().position, max = min;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    use = {.mesh = &mesh, .centre = (min + max) * 0.5f, .halfSize = (max - min) * 0.5f};

    // Small things stand in front of large ones, so drawing them first spares the pixels that they hide.
    const auto size = [](const MeshUse* each) { return glm::length(each->halfSize); };
    // The size has to be set before this search, which reads it to keep the list ascending.
    usesBySize.insert(std::ranges::upper_bound(usesBySize, size(&use), {}, size), &use);
    return use;
}

float DrawList::Presence(const MeshUse& use, const MeshInstance& instance) const {
    const glm::mat3 axes(instance.axes[0], instance.axes[1], instance.axes[2]);
    const Vec3 centre = instance.position + axes * use.centre;
    // Brings the plane's normal into the mesh's own axes, giving the furthest that the turned and
    // scaled box extends along it.
    const auto reachToward = [&](const Plane& plane) { return glm::dot(glm::abs(plane.normal * axes), use.halfSize); };

    for (const Plane& plane : frustum) {
        if (plane.DistanceTo(centre) < -reachToward(plane)) return 0;
    }
    const float leastDepth = frustum[0].DistanceTo(centre) - reachToward(frustum[0]);
    if (instance.fogStrength < 1) return leastDepth < picture.view.farPlane ? 1 : 0;
    // Measured at the nearest point of the box: fog of 0.75 there leaves half the opacity, and
    // full fog leaves none.
    return InverseLerp(1, kDissolvingFog, picture.atmosphere.FogAt(leastDepth));
}

void DrawList::BatchMeshes() {
    for (const MeshUse* use : usesBySize) {
        for (const bool fades : {false, true}) {
            for (const bool mirrored : {false, true}) {
                const auto& instances = use->instances[fades][mirrored];
                if (!instances.empty()) {
                    (fades ? picture.fading : picture.opaque).push_back({use->mesh, mirrored, instances});
                }
            }
        }
    }
}

// Measured along the ground, so that height does not part a label from the upright panel it is on.
void DrawList::BeginQuads(Vec3 position, float lead) {
    // A lead of 0.5 at distance 10 sorts as 9.5, so the group is drawn after one at 10.
    quadGroups.push_back({glm::dot(position, levelForward) - lead, unsortedQuads.size(), 0});
}

void DrawList::AddQuad(const WorldQuad& quad) {
    unsortedQuads.push_back(quad);
    // Needs a BeginQuads earlier in the same frame, as Clear empties the groups.
    ++quadGroups.back().count;
}

void DrawList::SortQuads() {
    std::ranges::sort(quadGroups, [](const QuadGroup& a, const QuadGroup& b) {
        // The sort is not stable, so groups at equal distance fall back on the order they were
        // begun in; otherwise they could swap between frames.
        return a.distance != b.distance ? a.distance > b.distance : a.first < b.first;
    });
    for (const QuadGroup& group : quadGroups) {
        const auto first = unsortedQuads.begin() + group.first;
        picture.quads.insert(picture.quads.end(), first, first + group.count);
    }
}
