/*
 * Assembles an environment's scenery and its landmark, which live under separate nodes but draw
 * from one set of meshes per EnvType. MeshesOf builds that set on first use, and both functions go
 * through it, so they can be called in either order.
 */
#include "content/scenery/Scenery.h"

#include <map>

#include "content/scenery/LandmarkPerspective.h"
#include "content/scenery/RoadScroller.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/SkyColors.h"
#include "game/data/Enums.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float kMonumentFogStrength = 0.2f;

const Environment& DesignOf(EnvType type) {
    switch (type) {
        case EnvType::eiffelTower: return Environments::kBoulevard;
        case EnvType::pyramid: return Environments::kDesert;
        case EnvType::statueofLiberty: return Environments::kHarbour;
        case EnvType::BurjKhalifa: return Environments::kResort;
        case EnvType::ironBridge: return Environments::kHighlands;
        case EnvType::City: break;
    }
    return Environments::kDowntown;
}

const SceneryMeshes& MeshesOf(EnvType type) {
    // Kept for the rest of the run, because renderers are given pointers to these meshes. A
    // std::map does not move its elements as it grows, and try_emplace builds nothing for a type
    // already present.
    static std::map<EnvType, const SceneryMeshes> assets;
    return assets.try_emplace(type, DesignOf(type)).first->second;
}

MeshRenderer& AddPiece(Node& parent, const char* name, const Mesh& mesh,
                       const Material& material = {.fogStrength = SceneryMeshes::kFogStrength}) {
    auto& renderer = parent.AddChild(name).Add<MeshRenderer>(&mesh);
    renderer.SetMaterial(material);
    return renderer;
}

}  // namespace

Node& CreateScenery(EnvType type) {
    const SceneryMeshes& meshes = MeshesOf(type);
    Node& root = Node::CreateTemplate("Scenery");
    root.Add<SkyColors>(DesignOf(type).skyColor, DesignOf(type).fogColor);
    AddPiece(root, "Ground", meshes.ground);
    AddPiece(root, "Backdrop", meshes.backdrop, {.shader = Shader::Find("Unlit"), .fogStrength = 0});

    auto& scroller = root.Add<RoadScroller>();
    for (const Mesh& roadside : meshes.roadsides) {
        // Each roadside mesh gets a stretch, and they share one road mesh. RoadScroller wraps at
        // kStretchCount stretches, so there must be that many roadsides.
        scroller.stretches.push_back({AddPiece(root, "Road", meshes.road), AddPiece(root, "Roadside", roadside)});
    }
    return root;
}

void AddLandmarkModel(Node& place, EnvType type) {
    const SceneryMeshes& meshes = MeshesOf(type);
    Node& model = place.AddChild("Model");
    // Belongs on the child and not on `place`: it reads the parent's position and shifts its own
    // node relative to it.
    model.Add<LandmarkPerspective>();
    AddPiece(model, "Monument", meshes.monument, {.fogStrength = kMonumentFogStrength});
    AddPiece(model, "Grounds", meshes.grounds);
}
