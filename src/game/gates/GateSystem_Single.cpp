#include "game/gates/GateSystem_Single.h"

#include "game/gates/Gate.h"
#include "platform/core/Node.h"

namespace {

// A counted hit adds 1, and up to this much more for damage from 1 to 20.
constexpr float kMaxBonus = 2.5f;
constexpr float kDamageForMaxBonus = 20;

constexpr Color kTurnedPositive{0, 1, 0, 1};

}  // namespace

void GateSystem_Single::SpawnGate(int gateID) {
    GateSystem::SpawnGate(gateID);
    const GateData& panel = data->gates.at(0);

    // The other way round from a split group's; the two posts are alike.
    leftPole.MoveTo(minXPolePos);
    rightPole.MoveTo(maxXPolePos);
    leftPole.SetDeafult();
    rightPole.SetDeafult();
    ColorPoles(panel.isPositive);

    gate->GetNode().SetLocalScale({maxScale, 1, 1});
    gate->GetNode().SetLocalPosition(kZero);
    gate->SetUpData(panel);
}

void GateSystem_Single::OnGateBulletHit(float damage, Gate& hitGate) {
    if (data->type == GateType::Lane1_NotInteract || !CountHit()) return;

    hitGate.hits += 1 + kMaxBonus * InverseLerp(1, kDamageForMaxBonus, damage);
    if (hitGate.hits >= 0 && !hitGate.isPositive) {
        hitGate.ChangeColor(kTurnedPositive);
        hitGate.isPositive = true;
        ColorPoles(true);
    }
    hitGate.ChangeCount();
    hitGate.PlayHitEffect();
}

void GateSystem_Single::FrameUpdate() { AdvanceCooldown(); }

void GateSystem_Single::FadePoles() {
    leftPole.FadePole();
    rightPole.FadePole();
}

void GateSystem_Single::ColorPoles(bool isPositive) {
    ColorPole(leftPole, isPositive);
    ColorPole(rightPole, isPositive);
}
