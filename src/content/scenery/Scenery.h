#pragma once

class Node;
enum class EnvType;

// The template of an environment: its sky, ground, road, roadside and horizon. An instance stays at the origin and
// scrolls by itself with the track of the level in play.
Node& CreateScenery(EnvType type);

// Adds the environment's landmark under `place`, a node on the road's centre line that is neither turned nor scaled. It
// shows on the horizon from any distance, and fills the picture when the squad is `kLandmarkStoppingDistance` from
// `place`. Nothing of it reaches more than 2 units in front of `place`.
void AddLandmarkModel(Node& place, EnvType type);

inline constexpr float kLandmarkStoppingDistance = 14;
