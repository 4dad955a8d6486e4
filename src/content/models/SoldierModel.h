#pragma once

class Animator;
class MeshRenderer;
class Node;

struct SoldierModel {
    static constexpr float kRadius = 0.25f;
    static constexpr float kHeight = 1.25f;
    static constexpr float kMuzzleHeight = 0.7f;

    // The bool "Run" and the float "Turn", from -1 (left) to 1.
    Animator& animator;
    // Shows nothing until it is given a weapon's mesh.
    MeshRenderer& weapon;
    // Not animated, so a shot starts at the same place whether or not the frame is drawn.
    Node& muzzle;
};

SoldierModel AddSoldierModel(Node& soldier);
