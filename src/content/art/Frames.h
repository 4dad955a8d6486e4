#pragma once

#include "platform/render/Sprite.h"

enum class Hue { Green, Blue, Orange, Red, Purple, Steel, Paper };

// The sprites that stretch: buttons, panels and bars.
namespace Art {

// The height of a button's lower lip, and how far its face goes down when it is pressed.
inline constexpr float kButtonLip = 16;
inline constexpr float kButtonTravel = 10;

// At least 100 by 100. A button at rest also serves as a card.
const Sprite& ButtonUp(Hue hue);
const Sprite& ButtonDown(Hue hue);
// A title's banner, 170 high and at least 340 wide.
const Sprite& Ribbon(Hue hue);

// A dialog's sheet of paper.
extern const Sprite kPanel;
// White, to be tinted: with the corners of a button (at least 80 by 80), and with tighter ones (40 by 40).
extern const Sprite kRounded;
extern const Sprite kRoundedSmall;
// White and fully round at the ends; 72 high.
extern const Sprite kPill;
// Dark with a lighter rim, so that it shows on a dimmed scene too (at least 48 by 48).
extern const Sprite kTag;
// A length of the shop's striped awning; several join up side by side.
extern const Sprite kAwning;
// A bar's glossy fill, white to be tinted, and the outline that goes over it and rounds its ends (at least 44 by 44).
extern const Sprite kBarFill;
extern const Sprite kBarFrame;
// White at the top and clear at the bottom.
extern const Sprite kFade;
// White: a soft spot, and a wheel of beams.
extern const Sprite kGlow;
extern const Sprite kRays;

}  // namespace Art
