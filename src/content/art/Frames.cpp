/*
 * Draws the frames and backgrounds of the screens as sprites, from simple shapes. Buttons and
 * ribbons come in one sprite for each hue, made together at the first request and kept for the
 * rest of the run; the others are constants. Many have borders, which keep corners and ends in
 * shape while the middle stretches, so a border must cover the curved parts of its drawing.
 */
#include "content/art/Frames.h"

#include <array>
#include <string>

#include "content/art/Painter.h"

using namespace Palette;

namespace {

// In Hue order.
constexpr std::array kTones{kGreen, kBlue, kOrange, kRed, kPurple, kSteel, kPaper};
using SpritePerHue = std::array<Sprite, kTones.size()>;

constexpr float kOutline = 6;
constexpr float kCorner = 36;

template <class Make>
SpritePerHue ForEachHue(Make make) {
    SpritePerHue sprites;
    // The place in kTones becomes the place in the result, and the getters index it by the hue's
    // number. A new hue therefore needs its tone at the same place.
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i] = make(kTones[i]);
    return sprites;
}

Sprite NineSlice(std::string name, Vec2 size, float border, Painter::Drawing drawing) {
    return Painter::MakeSprite(std::move(name), size, std::move(drawing), 1, {border, border, border, border});
}

Sprite WhiteBox(std::string name, Vec2 size, float corner, Sprite::Border border) {
    const auto draw = [=](const Painter& p) { p.Fill(Shape::Box({0, 0}, size, corner), kWhite); };
    return Painter::MakeSprite(std::move(name), size, draw, 1, border);
}

Sprite ButtonSprite(const Tone& tone, float sunk) {
    constexpr Vec2 kSize{160, 160};
    const auto draw = [=](const Painter& p) {
        // The box gets shorter while its lower edge stays put: with sunk = 20 its centre is at -10
        // and its height is 140, so it runs from -80 to 60 before the outline is taken off.
        const Shape body = Shape::Box({0, -sunk / 2}, {kSize.x, kSize.y - sunk}, kCorner).Grown(-kOutline);
        // Cuts a strip off the bottom, where the dark body shows as a lip. The face keeps its
        // height of 148 - kButtonLip and moves down by sunk as the lip shrinks, as long as sunk
        // does not exceed kButtonLip.
        const Shape face = body & body.Moved({0, Art::kButtonLip - sunk});
        p.Inked(body, tone.dark, kOutline);
        p.Fill(face, tone);
        // Taking away the same shape moved down by 6 leaves a thin highlight along the top edge.
        p.Fill(face.Grown(-3) - face.Grown(-3).Moved({0, -6}), kWhite.WithAlpha(0.5f));
    };
    return Painter::MakeSprite("Button", kSize, draw, 1, {40, 54, 40, 46});
}

Sprite RibbonSprite(const Tone& tone) {
    const auto draw = [=](const Painter& p) {
        // The point at x 162 between two at 188 cuts a notch 26 deep into the tail's end.
        const Shape tail = Shape::Polygon({{80, 30}, {188, 30}, {162, -22}, {188, -74}, {80, -74}}).Grown(3);
        p.Inked(tail.Mirrored(), Paint(tone.body, tone.dark), kOutline);
        p.Fill(Shape::Polygon({{76, -40}, {128, -40}, {76, -80}}).Mirrored(), kInk);
        // Drawn last, from x -125 to 125, so that it hides the inner ends of the tails, which
        // begin at about x 80.
        const Shape band = Shape::Box({0, 14}, {250, 128}, 20);
        p.Inked(band, tone.dark, kOutline);
        p.Fill(band & band.Moved({0, 12}), tone);
        p.Fill(band.Grown(-3) - band.Grown(-3).Moved({0, -6}), kWhite.WithAlpha(0.5f));
    };
    // Borders of 140 at the sides hold the tails and the band's rounded ends, and leave 400 - 280
    // = 120 of plain band to stretch.
    return Painter::MakeSprite("Ribbon", {400, 170}, draw, 1, {140, 0, 140, 0});
}

void DrawPanel(const Painter& p) {
    const Shape sheet = Shape::Box({0, 0}, {240, 240}, 64).Grown(-8);
    p.Inked(sheet, kPaper.dark, 8);
    p.Fill(sheet & sheet.Moved({0, 22}), kPaper);
}

void DrawTag(const Painter& p) {
    const Shape plate = Shape::Box({0, 0}, {56, 56}, 23);
    p.Fill(plate, Color::Hex(0x4A62C4));
    p.Fill(plate.Grown(-3), kInk);
}

void DrawAwning(const Painter& p) {
    constexpr int kStripesToASide = 5;
    constexpr float kStripeWidth = 108;
    // Eleven stripes with centres from -540 to 540 cover the sprite's width of 1080, the outer two
    // cut in half. Their upper ends lie beyond its height of 64, so just the rounded lower ends
    // show.
    for (int i = -kStripesToASide; i <= kStripesToASide; ++i) {
        const Shape stripe = Shape::Box({kStripeWidth * float(i), 44}, {kStripeWidth - 4, 140}, 44);
        // The remainder of a negative odd number is -1, which still counts as true, so the colours
        // alternate on both sides of the red middle.
        p.Solid(stripe, i % 2 ? kPaper : kRed, 10, 5);
    }
}

void DrawBarFill(const Painter& p) {
    // Larger than the 16 by 48 sprite, so that the box's own edges fall outside it.
    p.Fill(Shape::Box({0, 0}, {40, 52}), Paint(kWhite, Color::Hex(0xC8C8C8)));
    p.Fill(Shape::Box({0, -22}, {40, 16}), kBlack.WithAlpha(0.12f));
}

void DrawBarFrame(const Painter& p) {
    // Taking the 34 box from the 48 one leaves a wall 7 wide around an open middle, through which
    // the fill can be seen.
    p.Fill(Shape::Box({0, 0}, {48, 48}, 20) - Shape::Box({0, 0}, {34, 34}, 13), kInk);
}

void DrawFade(const Painter& p) { p.Fill(Shape::Box({0, 0}, {40, 256}), Paint(kWhite, kWhite.WithAlpha(0))); }

void DrawGlow(const Painter& p) { p.Fill(Shape::Circle({0, 0}, 30), kWhite, 50); }

void DrawRays(const Painter& p) {
    constexpr int kBeams = 12;
    const Shape beam = Shape::Polygon({{0, 0}, {-7.5f, 54}, {7.5f, 54}});
    for (int i = 0; i < kBeams; ++i) {
        // The beams stand 30 degrees apart and each spans about 16, so the gaps are nearly as wide
        // as the beams.
        p.At({0, 0}, 1, 360.0f * float(i) / kBeams).Fill(beam, Paint(kWhite.WithAlpha(0), kWhite), 1);
    }
}

}  // namespace

namespace Art {

const Sprite& ButtonUp(Hue hue) {
    static const SpritePerHue sprites = ForEachHue([](const Tone& tone) { return ButtonSprite(tone, 0); });
    return sprites[std::size_t(hue)];
}

const Sprite& ButtonDown(Hue hue) {
    static const SpritePerHue sprites = ForEachHue([](const Tone& tone) { return ButtonSprite(tone, kButtonTravel); });
    return sprites[std::size_t(hue)];
}

const Sprite& Ribbon(Hue hue) {
    static const SpritePerHue sprites = ForEachHue(RibbonSprite);
    return sprites[std::size_t(hue)];
}

// The rounded corner of 64 and the lip of 22 need 86, which a border of 92 covers, leaving 56 in
// the middle to stretch.
const Sprite kPanel = NineSlice("Panel", {240, 240}, 92, DrawPanel);
const Sprite kRounded = WhiteBox("Rounded", {96, 96}, kCorner, {40, 40, 40, 40});
const Sprite kRoundedSmall = WhiteBox("RoundedSmall", {48, 48}, 18, {20, 20, 20, 20});
// A corner of 36 is half the height of 72, so both ends are half circles. The side borders of 40
// hold them.
const Sprite kPill = WhiteBox("Pill", {96, 72}, 36, {40, 0, 40, 0});
const Sprite kTag = NineSlice("Tag", {56, 56}, 24, DrawTag);
const Sprite kAwning = Painter::MakeSprite("Awning", {1080, 64}, DrawAwning);
const Sprite kBarFill = Painter::MakeSprite("BarFill", {16, 48}, DrawBarFill);
const Sprite kBarFrame = NineSlice("BarFrame", {48, 48}, 22, DrawBarFrame);
const Sprite kFade = Painter::MakeSprite("Fade", {16, 256}, DrawFade);
const Sprite kGlow = Painter::MakeIcon("Glow", 256, DrawGlow);
const Sprite kRays = Painter::MakeIcon("Rays", 640, DrawRays);

}  // namespace Art
