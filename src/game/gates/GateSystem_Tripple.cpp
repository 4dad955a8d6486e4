/*
 * Divides the width among three panels, the chosen one gaining and the other two each losing half
 * as much. Clamping can upset the sum, so SetScale corrects the targets after Retarget and before
 * the easing reads them. The outer panels are placed from their own edges, and the middle one's
 * place follows from theirs.
 */
#include "game/gates/GateSystem_Tripple.h"

#include "game/gates/Gate.h"
#include "platform/core/Math.h"

namespace {

constexpr ShareRules kShares{.start = 0.333f, .min = 0.3f, .max = 0.4f, .lossOfEachOther = 0.5f};
constexpr float kSumTolerance = 0.000001f;

}  // namespace

void GateSystem_Tripple::SpawnGate(int gateID) {
    SplitGateSystem::SpawnGate(gateID);
    ResetShares(kShares.start);
    middleLeftPole.SetDeafult();
    middleRightPole.SetDeafult();
    ColorInnerPoles();
}

void GateSystem_Tripple::SetScale() {
    Retarget(kShares);
    NormalizePrecisions(rightGateTargetScale, middleGateTargetScale, leftGateTargetScale);
    ColorInnerPoles();
}

void GateSystem_Tripple::NormalizePrecisions(float& right, float& middle, float& left) {
    const auto shares = {&right, &middle, &left};
    for (float* share : shares) *share = kShares.Clamp(*share);

    const float sum = right + middle + left;
    const float room = (right - kShares.min) + (middle - kShares.min) + (left - kShares.min);
    // A sum of 1 or less stays as it is, and without room the next step would divide by zero.
    if (sum - 1 < kSumTolerance * sum || room <= 0) return;
    // For 0.375, 0.35 and 0.3 the sum is 1.025 and the room 0.125, so each gives up a fifth of its
    // room: 0.36, 0.34 and 0.3.
    for (float* share : shares) *share = kShares.Clamp(*share - (*share - kShares.min) * (sum - 1) / room);
}

void GateSystem_Tripple::FadePoles() {
    SplitGateSystem::FadePoles();
    middleLeftPole.FadePole();
    middleRightPole.FadePole();
}

void GateSystem_Tripple::ForEachPanel(const VisitPanel& visit) {
    visit(*gateRight, {rightScale, rightGateTargetScale, sR});
    visit(*gateMiddle, {middleScale, middleGateTargetScale, sM});
    visit(*gateLeft, {leftScale, leftGateTargetScale, sL});
}

void GateSystem_Tripple::Arrange() {
    const float rightX = Lerp(minXPolePos, positionLimit, sR);
    const float leftX = Lerp(maxXPolePos, -positionLimit, sL);
    ArrangePanel(*gateRight, sR, rightX);
    // With outer posts at 3 and -3, positionLimit 0, sR 0.4 and sL 0.3, the centres 1.8 and -2.1
    // add up to -0.3, midway between the inner posts at 0.6 and -1.2.
    ArrangePanel(*gateMiddle, sM, rightX + leftX);
    ArrangePanel(*gateLeft, sL, leftX);
    middleRightPole.MoveTo(Lerp(minXPolePos, maxXPolePos, sR));
    middleLeftPole.MoveTo(Lerp(maxXPolePos, minXPolePos, sL));
}

void GateSystem_Tripple::ArrangePanel(Gate& gate, float share, float x) const {
    PlacePanel(gate, x, Scale * share);
    SetTextWidth(gate, share);
}

void GateSystem_Tripple::SetTextWidth(Gate& gate, float share) {
    SetLabelWidth(gate, InverseLerp(kShares.min, kShares.max, share));
}

void GateSystem_Tripple::ColorInnerPoles() {
    ColorPole(middleLeftPole, gateMiddle->isPositive);
    ColorPole(middleRightPole, gateMiddle->isPositive);
}
