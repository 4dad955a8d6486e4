#pragma once

#include <string_view>

class Node;
struct Mesh;

// A weapon for a soldier's hands: "Pistol", "Carbine", "Shotgun", "Rifle", "Minigun", "Launcher" or "Plasma", which
// look stronger in that order. Null for any other name.
const Mesh* FindWeaponMesh(std::string_view name);

// A template that shows the weapon at the size of a prize.
Node& CreateWeaponPrize(const Mesh& weapon);
