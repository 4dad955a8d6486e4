#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Picture.h"

// Turns the running launch into a Picture, leaving out what is off the screen or lost in the fog. It needs no graphics
// device, and allocates nothing once warm.
class DrawList {
public:
    // Good until the next call.
    Picture& Collect();

    // --- For a Drawable

    const View& GetView() const { return picture.view; }
    // How much of a translucent thing within that sphere shows through the fog; 0 when it is off the screen.
    float Visibility(Vec3 centre, float radius, float fogStrength = 1) const;

    void AddMesh(const Mesh& mesh, const Transform& placement, const Material& material);
    void AddShadow(const WorldQuad& quad) { picture.shadows.push_back(quad); }
    // The quads that follow keep their order, and are sorted as one thing that stands `lead` in front of `position`.
    void BeginQuads(Vec3 position, float lead = 0);
    void AddQuad(const WorldQuad& quad);

private:
    // All the appearances of one mesh.
    struct MeshUse {
        const Mesh* mesh;
        Vec3 centre, halfSize;
        // By whether they fade, then by whether they are mirrored.
        std::vector<MeshInstance> instances[2][2];
    };

    struct QuadGroup {
        float distance;
        std::size_t first, count;
    };

    // What is seen lies on the side that the normal points to.
    struct Plane {
        Vec3 normal;
        float offset;

        float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + offset; }
    };

    void Clear();
    void CollectWorld(const View& view);
    MeshUse& UseOf(const Mesh& mesh);
    // The share of its opacity that an instance keeps; 0 when it cannot be seen.
    float Presence(const MeshUse& use, const MeshInstance& instance) const;
    void BatchMeshes();
    void SortQuads();

    Picture picture;
    // The near plane, which is also the measure of depth, then the four sides.
    std::array<Plane, 5> frustum{};
    Vec3 levelForward = kForward;
    std::unordered_map<const Mesh*, MeshUse> meshUses;
    std::vector<MeshUse*> usesBySize;
    std::vector<WorldQuad> unsortedQuads;
    std::vector<QuadGroup> quadGroups;
};
