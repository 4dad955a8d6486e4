/*
 * Divides the width between two panels whose shares add up to 1. SplitGateSystem chooses the panel
 * and eases the shares through the hooks here. Its SpawnGate must run first, because ResetShares
 * arranges the panels by the limits it sets.
 */
#include "game/gates/GateSystem_Double.h"

#include "game/gates/Gate.h"
#include "platform/core/Node.h"

namespace {

// Gain and loss match and the bounds add up to 1, so both panels reach their limits together.
constexpr ShareRules kShares{.start = 0.5f, .min = 0.33f, .max = 0.67f, .lossOfEachOther = 1};

// The panel's x scale at which its label is narrowest, and how much more makes it widest.
constexpr float kNarrowestScale = 0.4125f;
constexpr float kScaleSpan = 0.9275f;

}  // namespace

void GateSystem_Double::SpawnGate(int gateID) {
    SplitGateSystem::SpawnGate(gateID);
    ResetShares(kShares.start);
    MiddlePole.SetDeafult();
    ColorPole(MiddlePole, true);
}

void GateSystem_Double::SetScale() {
    Retarget(kShares);
    const Gate& wider = rightGateTargetScale >= leftGateTargetScale ? *gateRight : *gateLeft;
    ColorPole(MiddlePole, wider.isPositive);
    MiddlePole.PlayHitFlash();
}

void GateSystem_Double::FadePoles() {
    SplitGateSystem::FadePoles();
    MiddlePole.FadePole();
}

void GateSystem_Double::ForEachPanel(const VisitPanel& visit) {
    visit(*gateRight, {rightScale, rightGateTargetScale, sR});
    visit(*gateLeft, {leftScale, leftGateTargetScale, sL});
}

void GateSystem_Double::Arrange() {
    ArrangePanel(*gateRight, sR, minXPolePos);
    ArrangePanel(*gateLeft, sL, maxXPolePos);
    // With outer posts at 2 and -2, sR 0.6 gives -0.4; the right panel's centre, 0.8, is midway
    // between that and 2.
    MiddlePole.MoveTo(Lerp(minXPolePos, maxXPolePos, sR));
}

void GateSystem_Double::ArrangePanel(Gate& gate, float share, float outerX) const {
    PlacePanel(gate, Lerp(outerX, 0.0f, share), maxScale * share);
    SetTextWidth(gate);
}

void GateSystem_Double::SetTextWidth(Gate& gate) {
    SetLabelWidth(gate, (gate.GetNode().LocalScale().x - kNarrowestScale) / kScaleSpan);
}
