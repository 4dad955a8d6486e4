#pragma once

// The order in which the game scene's managers start. The level manager's first spawn uses all the others.
namespace ExecutionOrder {

inline constexpr int kData = -400;
inline constexpr int kPools = -300;
inline constexpr int kSound = -200;
inline constexpr int kInterface = -100;
inline constexpr int kLevel = 100;

}  // namespace ExecutionOrder
