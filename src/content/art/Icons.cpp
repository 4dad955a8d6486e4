/*
 * Builds the symbols from signed-distance shapes and wraps them as sprites. A plain symbol is a
 * function that returns a Shape, and Symbol gives it the paint and outline that the set shares.
 * The hand needs layers and the drag track a wide canvas, so these two draw through a Painter
 * themselves. A sprite holds its drawing as a callback, and the shape is built when that callback
 * runs.
 */
#include "content/art/Icons.h"

#include "content/art/Painter.h"

using namespace Palette;

namespace {

constexpr float kSymbolSize = 96;
constexpr float kSymbolInk = 6;

Sprite Symbol(const char* name, Shape (*shape)()) {
    const auto draw = [shape](const Painter& p) { p.Inked(shape(), Paint(kWhite, kPaper.body), kSymbolInk); };
    return Painter::MakeIcon(name, kSymbolSize, draw);
}

Shape Gear() {
    Shape gear = Shape::Circle({0, 0}, 35);
    // Each bar runs through the centre and sticks out 12 beyond the disc at both ends (47 against
    // 35), so four bars make eight teeth.
    for (const float degrees : {0, 45, 90, 135}) gear = gear | Shape::Box({0, 0}, {20, 94}, 5).Turned(degrees);
    return gear - Shape::Circle({0, 0}, 16);
}

Shape Cart() {
    return Shape::Polygon({{-24, 24}, {43, 24}, {33, -8}, {-16, -8}}).Grown(4) |
           Shape::Stroke({{-44, 40}, {-31, 40}, {-16, -21}, {33, -21}}, 9) | Shape::Circle({-10, -39}, 8) |
           Shape::Circle({27, -39}, 8);
}

Shape Pause() { return Shape::Box({19, 0}, {22, 74}, 7).Mirrored(); }

Shape Play() { return Shape::Polygon({{-20, 30}, {32, 0}, {-20, -30}}).Grown(8); }

Shape Home() {
    const Shape house = Shape::Symmetric({{0, 40}, {42, 2}, {29, 2}, {29, -36}}).Grown(5);
    // The door reaches down to -56, below the wall's foot at -41, so its lower rounded corners
    // fall outside and the doorway is open at the bottom.
    return house - Shape::Box({0, -32}, {22, 48}, 9);
}

Shape Replay() {
    const Shape head = Shape::Polygon({{12, 0}, {48, 0}, {30, -22}}).Grown(3);
    // The arc leaves 85 degrees free, and the head sits at its 0 degree end, pointing into that
    // gap. Both turn together, which keeps the join.
    return (Shape::Arc({0, 0}, 31, 0, 275, 18) | head).Turned(48);
}

Shape Back() { return Shape::Stroke({{-4, 30}, {-34, 0}, {-4, -30}}, 20) | Shape::Stroke({{-30, 0}, {34, 0}}, 20); }

Shape Cross() { return Shape::Stroke({{-27, 27}, {27, -27}}, 22) | Shape::Stroke({{-27, -27}, {27, 27}}, 22); }

Shape Tick() { return Shape::Stroke({{-32, 0}, {-10, -24}, {33, 26}}, 22); }

Shape Speaker() {
    return Shape::Polygon({{-43, 13}, {-26, 13}, {-4, 33}, {-4, -33}, {-26, -13}, {-43, -13}}).Grown(4) |
           Shape::Arc({0, 0}, 21, -42, 42, 9) | Shape::Arc({0, 0}, 41, -46, 46, 9);
}

Shape Notes() {
    return Shape::Stroke({{-14, -28}, {-14, 30}, {35, 40}, {35, -18}}, 10) | Shape::Stroke({{-11, 24}, {32, 33}}, 16) |
           Shape::Ellipse({-26, -30}, {17, 14}) | Shape::Ellipse({23, -20}, {17, 14});
}

Shape Phone() { return Shape::Box({0, 0}, {48, 88}, 11) - Shape::Box({0, 4}, {26, 56}, 3); }

Shape BuzzingPhone() {
    return Phone() | Shape::Stroke({{37, 24}, {45, 12}, {37, 0}, {45, -12}, {37, -24}}, 7).Mirrored();
}

Shape Sparkles() {
    return Shape::Star(4, 36, 11).Grown(3).Moved({-9, -8}) | Shape::Star(4, 15, 5).Grown(2).Moved({30, 30});
}

// The hands are cut out 11 wide. Inked grows the ink by 6 into the cut from both sides, which
// closes it, so they appear as dark lines.
Shape Clock() { return Shape::Circle({0, 0}, 44) - Shape::Stroke({{0, 24}, {0, 0}, {18, -12}}, 11); }

Shape Clapperboard() {
    Shape clapper = Shape::Box({0, 0}, {90, 17}, 5);
    // The cuts run past both long edges (10 against 8.5) and are made before the clapper is
    // turned, so that they tilt with it.
    for (const float x : {-24, 0, 24}) clapper = clapper - Shape::Stroke({{x - 5, -10}, {x + 5, 10}}, 8);
    const Shape slate = Shape::Box({0, -15}, {90, 58}, 10) - Shape::Polygon({{-7, -4}, {12, -15}, {-7, -26}}).Grown(3);
    return slate | clapper.Turned(9).Moved({-1, 33});
}

Shape Spinner() { return Shape::Arc({0, 0}, 33, 0, 270, 17); }

void DrawHand(const Painter& p) {
    const Shape finger = Shape::Stroke({{-10, 40}, {-10, -10}}, 17);
    const Shape knuckles = Shape::Stroke({{5, 10}, {5, -10}}, 16) | Shape::Stroke({{19, 6}, {19, -10}}, 16) |
                           Shape::Stroke({{32, 0}, {32, -14}}, 15);
    const Shape thumb = Shape::Stroke({{-33, -5}, {-14, -27}}, 16);
    // Joined into one shape first, so that the outline runs round the whole hand and not between
    // the fingers.
    p.Solid(finger | knuckles | thumb | Shape::Box({10, -19}, {58, 42}, 18), kPaper, 5);
    // The creases start lower along with the knuckles: at 8.5, 5 and 1.5.
    for (const float x : {-2, 12, 26}) p.Fill(Shape::Stroke({{x, 8 - x / 4}, {x, -6}}, 2.5f), kPaper.dark);
    p.Solid(Shape::Box({9, -43}, {46, 13}, 4), kBlue, 3);
}

void DrawDragTrack(const Painter& p) {
    const Shape head = Shape::Polygon({{226, 24}, {262, 0}, {226, -24}}).Grown(5);
    p.Inked((Shape::Stroke({{0, 0}, {230, 0}}, 18) | head).Mirrored(), Paint(kWhite, kPaper.body), kSymbolInk);
}

}  // namespace

namespace Art {

const Sprite kGear = Symbol("Gear", Gear);
const Sprite kCart = Symbol("Cart", Cart);
const Sprite kPause = Symbol("Pause", Pause);
const Sprite kPlay = Symbol("Play", Play);
const Sprite kHome = Symbol("Home", Home);
const Sprite kReplay = Symbol("Replay", Replay);
const Sprite kBack = Symbol("Back", Back);
const Sprite kCross = Symbol("Cross", Cross);
const Sprite kTick = Symbol("Tick", Tick);
const Sprite kSound = Symbol("Sound", Speaker);
const Sprite kMusic = Symbol("Music", Notes);
const Sprite kVibration = Symbol("Vibration", BuzzingPhone);
const Sprite kQuality = Symbol("Quality", Sparkles);
const Sprite kClock = Symbol("Clock", Clock);
const Sprite kAdvertisement = Symbol("Advertisement", Clapperboard);
const Sprite kSpinner = Symbol("Spinner", Spinner);
const Sprite kHand = Painter::MakeIcon("Hand", 170, DrawHand);
const Sprite kDragTrack = Painter::MakeSprite("DragTrack", {560, 80}, DrawDragTrack);

}  // namespace Art
