/*
 * Builds one template for each kind of obstacle. CreateObstacle adds the model, attaches the game
 * component named by its template argument, and connects that component to the model's parts. The
 * list at the end pairs each hurdle type with its component, model and material.
 */
#include "content/templates/ObstacleTemplates.h"

#include "content/models/ObstacleModels.h"
#include "content/templates/Colliders.h"
#include "content/templates/Layers.h"
#include "game/obstacles/Barrel.h"
#include "game/obstacles/PrizeCrate.h"
#include "game/obstacles/TowerHurdles.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/reflection/EnumNames.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"

namespace {

// Under fire, metal flashes and wood reddens.
enum class MadeOf { Metal, Wood };

template <class Kind>
Hurdle& CreateObstacle(HurdleType type, ObstacleModel (*addModel)(Node&), MadeOf madeOf) {
    // The template is named after its hurdle type, so a renamed enumerator renames the node too.
    Node& node = Node::CreateTemplate(std::string(EnumName(type)));
    const ObstacleModel model = addModel(node);

    auto& obstacle = node.Add<Kind>();
    obstacle.type = type;
    obstacle.CountText = model.label;
    obstacle.prop = model.prop;
    obstacle.destroyParticles = model.breakEffect;
    // The box takes the model's own size, so what is hit matches what is seen.
    obstacle.interactCollider = AddBox(node, Layers::kObstacle, model.size);
    obstacle.renderer = model.renderer;
    obstacle.animator = model.roll;
    obstacle.scallingAnimator = model.pulse;
    obstacle.DoRedEffect = madeOf == MadeOf::Wood;
    // Decided at compile time: for other kinds the assignment is discarded, so they need no
    // `holder` member.
    if constexpr (std::is_same_v<Kind, PrizeCrate>) obstacle.holder = model.holder;
    return obstacle;
}

}  // namespace

// Each call creates a new set of templates. A new obstacle needs a row here with a component that
// has the fields set above.
std::vector<Ref<Hurdle>> CreateObstacleTemplates() {
    return {
        CreateObstacle<Barrel>(HurdleType::Barrel_1, AddOilDrumModel, MadeOf::Metal),
        CreateObstacle<Barrel>(HurdleType::Barrel_2, AddHazardDrumModel, MadeOf::Metal),
        CreateObstacle<Barrel>(HurdleType::Wooden_Barrel, AddWoodenBarrelModel, MadeOf::Wood),
        CreateObstacle<TowerHurdles>(HurdleType::TowerCrate, AddCrateTowerModel, MadeOf::Wood),
        CreateObstacle<PrizeCrate>(HurdleType::PrizeCrate, AddPrizeCrateModel, MadeOf::Wood),
    };
}
