#pragma once

#include "game/gates/GateSystem.h"

// One panel, whose count rises with every counted hit, more for stronger bullets. At 0 a negative one turns positive.
class GateSystem_Single final : public GateSystem {
public:
    void SpawnGate(int gateID) override;
    void OnGateBulletHit(float damage, Gate& hitGate) override;
    void FadePoles() override;
    void FrameUpdate() override;

    Ref<Gate> gate;

private:
    void ColorPoles(bool isPositive);
};
