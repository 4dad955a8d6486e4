#pragma once

// What the templates and the scene promise to whoever lays out a level.
namespace TrackRules {

inline constexpr float kRoadHalfWidth = 4;
inline constexpr float kSpawnLineZ = 38;
// In units a second. Bullets could pass through anything that comes on faster.
inline constexpr float kTopSpeed = 50;

// A spawner entry names a gate group's template by this id, in `Hits`. Each serves every gate type of its panel count.
struct GateTemplate {
    int id;
    int panels;
};
inline constexpr GateTemplate kSingleGate{.id = 0, .panels = 1};
inline constexpr GateTemplate kDoubleGate{.id = 1, .panels = 2};
inline constexpr GateTemplate kTripleGate{.id = 2, .panels = 3};

}  // namespace TrackRules
