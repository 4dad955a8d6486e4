#pragma once

#include "platform/core/Color.h"

// A hue in three strengths: for the top of a thing, its body and its shaded side.
struct Tone {
    Color light, body, dark;
};

// The colours of the interface.
namespace Palette {

// Every outline, and text on paper.
inline constexpr Color kInk = Color::Hex(0x1A2152);
inline constexpr Color kSoftInk = Color::Hex(0x56639E);
// A row of a list on paper.
inline constexpr Color kRow = Color::Hex(0xD3E0FA);

inline constexpr Tone kGreen{Color::Hex(0x8CEB4B), Color::Hex(0x43C532), Color::Hex(0x238A2B)};
inline constexpr Tone kBlue{Color::Hex(0x58B6FF), Color::Hex(0x2B84F2), Color::Hex(0x1B54B8)};
inline constexpr Tone kGold{Color::Hex(0xFFEE7A), Color::Hex(0xFAD008), Color::Hex(0xE0900B)};
inline constexpr Tone kOrange{Color::Hex(0xFFC03D), Color::Hex(0xFF9016), Color::Hex(0xC85A0E)};
inline constexpr Tone kRed{Color::Hex(0xFF7F73), Color::Hex(0xF0443F), Color::Hex(0xAE2236)};
inline constexpr Tone kPurple{Color::Hex(0xC383FF), Color::Hex(0x9450F2), Color::Hex(0x6230B8)};
inline constexpr Tone kCyan{Color::Hex(0xB5F8FF), Color::Hex(0x38D9F5), Color::Hex(0x139BD6)};
inline constexpr Tone kSteel{Color::Hex(0xC4CFEA), Color::Hex(0x94A2CC), Color::Hex(0x62709F)};
inline constexpr Tone kPaper{Color::Hex(0xFFFFFF), Color::Hex(0xEAF2FF), Color::Hex(0xB4C6EE)};
inline constexpr Tone kWood{Color::Hex(0xE09A52), Color::Hex(0xB86F32), Color::Hex(0x7E4522)};
inline constexpr Tone kSkin{Color::Hex(0xFFDDBA), Color::Hex(0xFFC596), Color::Hex(0xE09A68)};

}  // namespace Palette
