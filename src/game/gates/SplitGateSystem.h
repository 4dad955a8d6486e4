#pragma once

#include <algorithm>
#include <functional>

#include "game/gates/GateSystem.h"

// The least and the most of a group's width that one panel may take.
struct ShareRange {
    float Clamp(float share) const { return std::clamp(share, min, max); }

    float min, max;
};

// Panels side by side that compete for the group's width. The first one hit in a cool-down is chosen: when that ends
// it widens and its number moves away from zero, while the others narrow and theirs move toward it.
class SplitGateSystem : public GateSystem {
public:
    void SpawnGate(int gateID) override;
    void OnGateBulletHit(float damage, Gate& gate) final;
    void FadePoles() override;
    void FadeAllGates(Gate& triggeredGate) final;
    void FrameUpdate() final;

    void OnTimerComplete();
    // Sets the shares that the panels ease toward over the next second.
    virtual void SetScale() = 0;

    Ref<Gate> gateRight;
    Ref<Gate> gateLeft;
    // The share of the width that the chosen panel gains.
    float scaleStep = 0.05f;

protected:
    // The fraction of the group's width that a panel takes.
    struct Share {
        void Reset(float share) { current = target = share; }

        float current = 0;
        float target = 0;
    };

    using VisitPanel = std::function<void(Gate&, Share&)>;
    // From right to left.
    virtual void ForEachPanel(const VisitPanel& visit) = 0;
    // Places the panels and the inner posts for the current shares.
    virtual void Arrange() = 0;

    bool IsChosen(const Gate& gate) const;
    // Aims every share at its next value, and starts them easing.
    void Retarget(float lossOfOthers, ShareRange range);
    static void PlacePanel(Gate& gate, float x, float scaleX);
    // From the narrowest label at 0 to the widest at 1.
    static void SetLabelWidth(Gate& gate, float fraction);

    Share rightScale;
    Share leftScale;

private:
    void EaseShares();

    Ref<Gate> lastInteractedGate;
    // The shares are easing, and have been for `lerpT` seconds.
    bool scale = false;
    float lerpT = 0;
};
