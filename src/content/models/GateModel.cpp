/*
 * Builds the parts of a gate: a see-through panel with a number on it, and the posts beside it.
 * One rig drives two joints in different branches of the tree, the sheet under the panel and the
 * label under a sibling node, so a single trigger pulses both. The sheet is painted in greys for
 * the game to tint, while the posts come as a green and a red mesh of the same shape, to be
 * swapped on the renderer.
 */
#include "content/models/GateModel.h"

#include "content/animation/PoseCurves.h"
#include "content/animation/StockGraphs.h"
#include "content/models/Materials.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/Readouts.h"
#include "content/models/kit/Rig.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kHeight = GatePanelModel::kHeight;
constexpr float kBackingDepth = 0.05f;
constexpr float kLabelSize = 1.85f;
constexpr float kLabelWidth = 3.2f;
constexpr Vec3 kLabelPosition{0, kHeight * 0.54f, -0.15f};

// In the order of the AddJoint calls in AddGatePanelModel, the sheet and then the label; PosePulse
// relies on it.
enum Joint { Sheet, Number };

// Dense at the ground and clearer toward a solid rail along the top. The game gives it its colour.
Bitmap PaintSheet(float /*pixelsPerUnit*/) {
    constexpr int kRows = 64, kRailRows = 3;
    Bitmap bitmap{.width = 1, .height = kRows};
    for (int row = 0; row < kRows; ++row) {
        // Runs from 0 in the top row to 1 in the bottom one. Row 32 gets 32 / 63, or about 0.51,
        // which makes a shade of 229 and an alpha of 161. The top three rows are solid white
        // instead.
        const float depth = float(row) / (kRows - 1);
        const bool rail = row < kRailRows;
        const auto shade = std::uint8_t(rail ? 255 : Lerp(255.0f, 205.0f, depth));
        const auto alpha = std::uint8_t(rail ? 255 : Lerp(95.0f, 225.0f, depth));
        bitmap.pixels.insert(bitmap.pixels.end(), {shade, shade, shade, alpha});
    }
    return bitmap;
}

const Sprite& SheetSprite() {
    // The colour changes only with height, so a single column of pixels is enough and each pane
    // stretches it to its own size.
    static const Sprite sprite{.name = "GateSheet", .size = {1, 64}, .paint = PaintSheet};
    return sprite;
}

SpriteRenderer& AddPane(Node& sheet, std::string name, float z) {
    // Raised by half its height, so the pane stands on the ground.
    SpriteRenderer& pane = sheet.AddChild(std::move(name), {0, kHeight / 2, z}).Add<SpriteRenderer>();
    pane.sprite = &SheetSprite();
    pane.size = {GatePanelModel::kWidth, kHeight};
    return pane;
}

void PosePulse(std::span<PartPose> parts, float t, const Animator&) {
    // The sheet's joint is on the ground, so the pane stretches upward from there and its foot
    // stays put. The number swells evenly, about its own centre.
    parts[Sheet].scale.y = 1 + 0.06f * Wobble(t);
    parts[Number].scale = Vec3{1 + 0.18f * Wobble(t)};
}

void AddPost(MeshBuilder& m, Color color, Color dark) {
    // Each row is a height, a radius and a colour. The upper heights are taken from kHeight, so
    // the white ring, from 2.7 to 2.85, stays level with the panel's rail at 2.8.
    m.Lathe(kZero, kUp,
            {{0, 0.32f, dark},
             {0.3f, 0.28f, dark},
             {0.38f, 0.17f, dark},
             {kHeight - 0.15f, 0.17f, color},
             {kHeight - 0.1f, 0.24f, kWhite},
             {kHeight + 0.05f, 0.24f, kWhite},
             {kHeight + 0.24f, 0.28f, color},
             {kHeight + 0.48f, 0.12f, color}},
            6, Omit::Bottom);
}

void AddGreenPost(MeshBuilder& m) { AddPost(m, Color::Hex(0x2CE058), Color::Hex(0x14963C)); }
void AddRedPost(MeshBuilder& m) { AddPost(m, Color::Hex(0xFF3C48), Color::Hex(0xB01C30)); }

}  // namespace

GatePanelModel AddGatePanelModel(Node& panel) {
    static const AnimationGraph pulse = PulseGraph(0.25f, PosePulse);
    Rig rig(panel, pulse);

    Node& sheet = rig.AddJoint(panel, "Sheet", kZero);
    SpriteRenderer& gradient = AddPane(sheet, "Gradient", 0);
    gradient.SetMaterial(Materials::GatePanel());
    SpriteRenderer& backing = AddPane(sheet, "Backing", kBackingDepth);
    // Begins clear, so the backing shows nothing until the game gives it a colour.
    backing.color = kClear;

    // Goes under the panel's parent, so the panel must already have one. As a sibling, the text is
    // not stretched when the panel is scaled to fill its share of the gate.
    Node& text = panel.Parent()->AddChild(panel.Name() + "Text", panel.LocalPosition());
    WorldLabel& label = AddNumberLabel(rig.AddJoint(text, "Label", kLabelPosition), kLabelSize, kLabelWidth);
    return {
        .gradient = gradient, .backing = backing, .textTransform = text, .label = label, .animator = rig.GetAnimator()};
}

// Posts begin green; putting the other mesh on the renderer turns one red.
MeshRenderer& AddGatePostModel(Node& post) { return post.Add<MeshRenderer>(&GreenPostMesh()); }

const Mesh& GreenPostMesh() { return MeshOf<AddGreenPost>(); }
const Mesh& RedPostMesh() { return MeshOf<AddRedPost>(); }
