/*
 * Builds the templates for gate groups of one, two and three panels. CreateGroup makes what they
 * share, the colours, the post meshes and the outer posts, and CreateSplitGroup adds the two outer
 * panels. CreateGateTemplates then fills in the middle parts. AddPanel and AddPost hang their
 * nodes below the group's own node, so the group must exist before its parts.
 */
#include "content/templates/GateTemplates.h"

#include "content/data/Tuning.h"
#include "content/models/GateModel.h"
#include "content/models/Materials.h"
#include "content/templates/Colliders.h"
#include "content/templates/Layers.h"
#include "content/templates/TrackRules.h"
#include "game/gates/Gate.h"
#include "game/gates/GateSystem_Double.h"
#include "game/gates/GateSystem_Single.h"
#include "game/gates/GateSystem_Tripple.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldLabel.h"

namespace {

// Bullets meet a slab behind the pane, too deep to pass in one step.
constexpr Vec3 kBulletTarget{GatePanelModel::kWidth, GatePanelModel::kHeight, 1};
// The squad meets the pane itself, less a sliver that keeps it from touching its neighbour's.
constexpr Vec3 kCrossingLine{GatePanelModel::kWidth - 0.001f, GatePanelModel::kHeight, 0};

// Steady fire keeps a panel flashing, and the player must still see whether it is green or red.
class ColorThroughFlash final : public Component {
public:
    ColorThroughFlash(Gate& panel, SpriteRenderer& pane) : gate(panel), backing(pane) {}

    void LateUpdate() override {
        const Color shown = gate->gradient->color, resting = gate->RestingColor();
        // At rest the backing is clear and only the pane shows. While the pane has another colour,
        // the backing shows the resting colour at the pane's current alpha.
        backing->color = shown == resting ? kClear : resting.WithAlpha(shown.a);
    }

private:
    Ref<Gate> gate;
    Ref<SpriteRenderer> backing;
};

// `index` is the panel's place in its group, counted from the right: 0 is the rightmost.
Gate& AddPanel(GateSystem& group, int index) {
    Node& node = group.GetNode().AddChild("Panel");
    const GatePanelModel model = AddGatePanelModel(node);
    // Centred half its depth back, so the slab starts at the pane and runs 1 behind it. The
    // crossing line below stays at the pane itself.
    AddBox(node, Layers::kGateTarget, kBulletTarget, kBulletTarget.z / 2);
    AddBox(node, Layers::kGateLine, kCrossingLine);

    auto& gate = node.Add<Gate>();
    gate.type = HurdleType::Gate;
    gate.handler = group;
    gate.gateIndex = index;
    gate.gradient = model.gradient;
    gate.textTransform = model.textTransform;
    gate.CountText = model.label;
    gate.animator = model.animator;
    gate.HitMaterial = Materials::GatePanelHit();
    gate.Og_Mat = Materials::GatePanel();
    // Added once the gate has its gradient, which the component reads through the gate.
    node.Add<ColorThroughFlash>(gate, model.backing);
    return gate;
}

GatePole AddPost(GateSystem& group) {
    Node& node = group.GetNode().AddChild("Post");
    MeshRenderer& renderer = AddGatePostModel(node);
    // The one renderer fills both roles, so a change made through either reaches the same post.
    return {.pole = node, .meshFiler = renderer, .meshRenderer = renderer};
}

// With its two outer posts.
template <class Kind>
Kind& CreateGroup(TrackRules::GateTemplate gateTemplate, float coolTimer) {
    auto& group = Node::CreateTemplate("GateGroup").Add<Kind>();
    group.id = gateTemplate.id;
    group.coolTimer = coolTimer;
    group.positiveColor = GatePanelModel::kPositiveColor;
    group.negativeColor = GatePanelModel::kNegativeColor;
    // The groups hold the address of these meshes, not copies of their own.
    group.poleGreenMesh = &GreenPostMesh();
    group.poleRedMesh = &RedPostMesh();
    group.rightPole = AddPost(group);
    group.leftPole = AddPost(group);
    return group;
}

// With its two outer panels as well.
template <class Kind>
Kind& CreateSplitGroup(TrackRules::GateTemplate gateTemplate, const Tuning::SplitGate& tuning) {
    auto& group = CreateGroup<Kind>(gateTemplate, tuning.coolTimer);
    group.scaleStep = tuning.scaleStep;
    group.gateRight = AddPanel(group, 0);
    // The leftmost index follows from the number of panels: 1 in a pair, and 2 in a group of
    // three, which leaves 1 for the middle panel.
    group.gateLeft = AddPanel(group, gateTemplate.panels - 1);
    return group;
}

}  // namespace

std::vector<Ref<GateSystem>> CreateGateTemplates(const Tuning& tuning, float tripleScale) {
    // A single group has one panel between its outer posts, so it needs no split.
    auto& single = CreateGroup<GateSystem_Single>(TrackRules::kSingleGate, tuning.GateSystem_Single.coolTimer);
    single.gate = AddPanel(single, 0);

    auto& pair = CreateSplitGroup<GateSystem_Double>(TrackRules::kDoubleGate, tuning.GateSystem_Double);
    // The pair has one post between its panels, and the group of three below has two.
    pair.MiddlePole = AddPost(pair);

    auto& triple = CreateSplitGroup<GateSystem_Tripple>(TrackRules::kTripleGate, tuning.GateSystem_Tripple);
    triple.gateMiddle = AddPanel(triple, 1);
    triple.middleLeftPole = AddPost(triple);
    triple.middleRightPole = AddPost(triple);
    triple.Scale = tripleScale;

    // The different kinds are returned as references to their common base, ordered by number of
    // panels.
    return {single, pair, triple};
}
