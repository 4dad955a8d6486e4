#pragma once

#include "platform/render/Sprite.h"

// The white, outlined symbols on the controls.
namespace Art {

extern const Sprite kGear, kCart, kPause, kPlay, kHome, kReplay, kBack, kCross, kTick;
extern const Sprite kSound, kMusic, kVibration, kQuality, kClock;
// A rewarded advertisement, and the wait for one.
extern const Sprite kAdvertisement, kSpinner;
// "Drag to start": a pointing hand and the way it goes.
extern const Sprite kHand, kDragTrack;

}  // namespace Art
