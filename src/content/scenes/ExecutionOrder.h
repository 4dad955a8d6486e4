#pragma once

// The order in which the managers of a scene start. All other components are at 0.
namespace ExecutionOrder {

// The loading scene. The A/B tests come before anything that could fetch the remote values or pull a test, and their
// subscribers must not miss an announcement.
inline constexpr int kAbTests = -1000;
inline constexpr int kAdvertising = -200;

// The game scene. The level manager's first spawn uses all the others.
inline constexpr int kData = -400;
inline constexpr int kPools = -300;
inline constexpr int kSound = -200;
inline constexpr int kInterface = -100;
inline constexpr int kLevel = 100;

}  // namespace ExecutionOrder
