#pragma once

// The canvases that lie over the game's screens, which are at 0.
namespace SortOrder {

inline constexpr int kTestingObjects = 40;
inline constexpr int kTimedScreen = 80;
inline constexpr int kTransition = 100;

}  // namespace SortOrder
