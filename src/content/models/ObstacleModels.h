#pragma once

#include "platform/core/Math.h"

class Animator;
class MeshRenderer;
class Node;
class WorldLabel;

struct ObstacleModel {
    // Of a box that stands on the obstacle's node and holds the model.
    Vec3 size;
    // All that vanishes at the break, the label included.
    Node& prop;
    MeshRenderer& renderer;
    WorldLabel& label;
    // Inactive; it plays whenever it is activated.
    Node& breakEffect;
    // The trigger "Scale".
    Animator& pulse;
    // Barrels only.
    Animator* roll = nullptr;
    // The prize crate only. It turns.
    Node* holder = nullptr;
};

ObstacleModel AddOilDrumModel(Node& obstacle);
ObstacleModel AddHazardDrumModel(Node& obstacle);
ObstacleModel AddWoodenBarrelModel(Node& obstacle);
ObstacleModel AddCrateTowerModel(Node& obstacle);
ObstacleModel AddPrizeCrateModel(Node& obstacle);
