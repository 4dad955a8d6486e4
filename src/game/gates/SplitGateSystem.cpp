/*
 * Runs the contest between the panels of a group. A counted hit records the chosen panel; when the
 * cool-down ends, OnTimerComplete changes the counts and calls SetScale, and EaseShares then moves
 * the shares frame by frame. Subclasses supply the panels through ForEachPanel, whose Share holds
 * references, so what a visit writes lands in their own fields.
 */
#include "game/gates/SplitGateSystem.h"

#include "game/gates/Gate.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/WorldLabel.h"

namespace {

constexpr float kNarrowestLabel = 1.4f;
constexpr float kLabelGrowth = 2.6f;

}  // namespace

void SplitGateSystem::SpawnGate(int gateID) {
    GateSystem::SpawnGate(gateID);
    lastInteractedGate = nullptr;
    lerpT = 0;
    scale = false;

    std::size_t record = 0;
    // Records go out in visiting order, so the first belongs to the rightmost panel.
    ForEachPanel([&](Gate& gate, Share) { gate.SetUpData(data->gates.at(record++)); });

    leftPole.MoveTo(maxXPolePos);
    rightPole.MoveTo(minXPolePos);
    leftPole.SetDeafult();
    rightPole.SetDeafult();
    ColorPole(leftPole, gateLeft->isPositive);
    ColorPole(rightPole, gateRight->isPositive);
}

// --- Choosing a panel

void SplitGateSystem::OnGateBulletHit(float /*damage*/, Gate& gate) {
    if (CountHit()) lastInteractedGate = gate;
}

void SplitGateSystem::FrameUpdate() {
    if (AdvanceCooldown()) OnTimerComplete();
    if (scale) EaseShares();
}

void SplitGateSystem::OnTimerComplete() {
    ForEachPanel([this](Gate& gate, Share) {
        if (IsChosen(gate)) {
            gate.IncreaseCount();
            gate.PlayHitEffect();
        } else {
            gate.DecreaseCount();
        }
        gate.ChangeCount();
    });
    SetScale();
}

// Needs a counted hit first, as lastInteractedGate is null after a spawn. Panels of one group need
// different indexes, or several would win.
bool SplitGateSystem::IsChosen(const Gate& gate) const { return gate.gateIndex == lastInteractedGate->gateIndex; }

// --- Widths

void SplitGateSystem::ResetShares(float startShare) {
    ForEachPanel([startShare](Gate&, Share share) { share.current = share.target = share.working = startShare; });
    Arrange();
}

void SplitGateSystem::Retarget(const ShareRules& rules) {
    ForEachPanel([this, &rules](Gate& gate, Share share) {
        // Starts from the share reached, which can be short of the old target if the cool-down is
        // under a second. From 0.5, a step of 0.05 aims the chosen panel at 0.55.
        const float change = IsChosen(gate) ? scaleStep : -scaleStep * rules.lossOfEachOther;
        share.target = rules.Clamp(share.current + change);
    });
    lerpT = 0;
    scale = true;
}

// Each frame goes on from the share reached, so the motion eases out; it is exactly on target after a second.
void SplitGateSystem::EaseShares() {
    lerpT += Time::Delta();
    scale = lerpT < 1;
    ForEachPanel([this](Gate&, Share share) {
        // From 0.5 toward 0.55, lerpT 0.1 gives 0.505, and 0.2 on the next frame gives 0.514
        // rather than 0.51.
        share.working = scale ? Lerp(share.current, share.target, lerpT) : share.target;
        share.current = share.working;
    });
    Arrange();
}

void SplitGateSystem::PlacePanel(Gate& gate, float x, float scaleX) {
    gate.GetNode().SetLocalPosition({x, 0, 0});
    gate.GetNode().SetLocalScale({scaleX, 1, 1});
    gate.textTransform->SetLocalPosition({x, 0, 0});
}

void SplitGateSystem::SetLabelWidth(Gate& gate, float fraction) {
    // A fraction of 0 gives 1.4, 0.5 gives 2.7 and 1 gives 4.
    gate.CountText->boxSize.x = kNarrowestLabel + kLabelGrowth * Clamp01(fraction);
}

// --- Fading

void SplitGateSystem::FadePoles() {
    leftPole.FadePole();
    rightPole.FadePole();
}

void SplitGateSystem::FadeAllGates(Gate& triggeredGate) {
    ForEachPanel([&](Gate& gate, Share) {
        if (&gate != &triggeredGate) gate.FadeOut();
    });
}
