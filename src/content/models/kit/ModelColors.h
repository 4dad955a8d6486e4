/*
 * Compile-time colour constants, from ink and metals to wood and flesh, for models and readouts to
 * share; being inline, each has one definition however many files include it.
 */
#pragma once

#include "platform/core/Color.h"

// Colours that several models share.
namespace ModelColors {

inline constexpr Color kInk = Color::Hex(0x1C2038);
inline constexpr Color kGunmetal = Color::Hex(0x394055);
inline constexpr Color kSteel = Color::Hex(0xB4C0D2);
inline constexpr Color kBone = Color::Hex(0xFFF4DC);
inline constexpr Color kFlesh = Color::Hex(0xFFCB9E);
inline constexpr Color kGold = Color::Hex(0xFAD008);
inline constexpr Color kDarkGold = Color::Hex(0xF09C0A);
inline constexpr Color kWood = Color::Hex(0xE0A055);
inline constexpr Color kDarkWood = Color::Hex(0x9A5B2B);
inline constexpr Color kEnemyRed = Color::Hex(0xFF3434);

}  // namespace ModelColors
