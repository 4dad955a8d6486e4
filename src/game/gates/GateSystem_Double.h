#pragma once

#include "game/gates/SplitGateSystem.h"

// Two panels. The post between them takes the colour of the wider one.
class GateSystem_Double final : public SplitGateSystem {
public:
    void SpawnGate(int gateID) override;
    void FadePoles() override;
    void SetScale() override;

    GatePole MiddlePole;

private:
    void ForEachPanel(const VisitPanel& visit) override;
    void Arrange() override;
    void ArrangePanel(Gate& gate, float share, float outerX) const;
    static void SetTextWidth(Gate& gate);
};
