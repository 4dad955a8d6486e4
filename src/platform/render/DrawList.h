#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/Atmosphere.h"
#include "platform/render/CanvasList.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"

// One appearance of a mesh, laid out for a vertex buffer.
struct MeshInstance {
    // The scaled x, y and z axes.
    std::array<Vec3, 3> axes;
    Vec3 position;
    // Its alpha includes the fade.
    Color tint;
    float glow;
    float fogStrength;
    // 1 or 0.
    float lit;
};

// What one draw call shows.
struct MeshBatch {
    const Mesh* mesh;
    // The instances are mirror images, so their triangles run the other way round.
    bool mirrored;
    std::span<const MeshInstance> instances;
};

// One flat, unlit, translucent piece of the world, seen from both sides.
struct WorldQuad {
    // Around `centre`, reaching `right` and `up` to each side.
    static std::array<Vec3, 4> Corners(Vec3 centre, Vec3 right, Vec3 up) {
        return {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
    }

    // The fields mean what they do in a CanvasQuad.
    std::array<Vec3, 4> corners;
    Color bottomColor = kWhite, topColor = kWhite;
    const Sprite* sprite = nullptr;
    Rect uv{{0, 1}, {1, 0}};
    CanvasQuad::Kind kind = CanvasQuad::Kind::Picture;
    float amount = 0;
};

// A frame as a renderer takes it, in the order of drawing.
struct Picture {
    // Without a camera there is only the canvas.
    bool hasWorld = false;
    View view;
    Atmosphere atmosphere;

    std::vector<MeshBatch> opaque;
    std::vector<WorldQuad> shadows;
    std::vector<MeshBatch> fading;
    // Back to front.
    std::vector<WorldQuad> quads;
    CanvasList canvas;
};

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
