#pragma once

#include "game/gates/SplitGateSystem.h"

// Three panels. The posts between them take the colour of the middle one.
class GateSystem_Tripple final : public SplitGateSystem {
public:
    void SpawnGate(int gateID) override;
    void FadePoles() override;
    void SetScale() override;

    // Bounds three shares. What they sum to above 1 is taken from each in proportion to its room above the floor.
    static void NormalizePrecisions(float& right, float& middle, float& left);

    Ref<Gate> gateMiddle;
    GatePole middleLeftPole;
    GatePole middleRightPole;
    // The x that an outer panel's centre would reach with the whole width.
    float positionLimit = 0;
    // Takes the place of the layout's `maxScale`.
    float Scale = 0;

private:
    void ForEachPanel(const VisitPanel& visit) override;
    void Arrange() override;
    void ArrangePanel(Gate& gate, float share, float x) const;
    void ColorInnerPoles();
    static void SetTextWidth(Gate& gate, float share);

    float middleScale = 0, middleGateTargetScale = 0, sM = 0;
};
