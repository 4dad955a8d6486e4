#pragma once

#include <algorithm>
#include <functional>

#include "game/gates/GateSystem.h"

// How the panels of one kind of group share its width.
struct ShareRules {
    float Clamp(float share) const { return std::clamp(share, min, max); }

    // One panel's share at the spawn, and its bounds.
    float start, min, max;
    // As a fraction of what the chosen panel gains.
    float lossOfEachOther;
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
    // One panel's fraction of the group's width: as it stands, what it eases toward, and what this frame is to show.
    struct Share {
        float& current;
        float& target;
        float& working;
    };

    using VisitPanel = std::function<void(Gate&, Share)>;
    // From right to left.
    virtual void ForEachPanel(const VisitPanel& visit) = 0;
    // Places the panels and the inner posts for the working shares.
    virtual void Arrange() = 0;

    // Gives every panel the same share at once.
    void ResetShares(float startShare);
    // Aims every share at its next value, and starts them easing.
    void Retarget(const ShareRules& rules);
    static void PlacePanel(Gate& gate, float x, float scaleX);
    // From the narrowest label at 0 to the widest at 1.
    static void SetLabelWidth(Gate& gate, float fraction);

    float rightScale = 0, rightGateTargetScale = 0, sR = 0;
    float leftScale = 0, leftGateTargetScale = 0, sL = 0;

private:
    bool IsChosen(const Gate& gate) const;
    void EaseShares();

    Ref<Gate> lastInteractedGate;
    // The shares are easing, and have been for `lerpT` seconds.
    bool scale = false;
    float lerpT = 0;
};
