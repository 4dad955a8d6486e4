#pragma once

#include "game/data/Structs.h"
#include "game/gates/GatePole.h"
#include "platform/core/DispatchedBehaviour.h"

class Gate;

// A gate group: numbered panels between posts. It counts at most one bullet hit per cool-down.
class GateSystem : public DispatchedBehaviour {
public:
    // Shows the gate record `gateID` of the level in play.
    virtual void SpawnGate(int gateID);
    virtual void OnGateBulletHit(float /*damage*/, Gate& /*gate*/) {}
    virtual void FadePoles() {}
    // All but the panel that was crossed.
    virtual void FadeAllGates(Gate& /*triggeredGate*/) {}

    // Returns the group to its pool.
    void GateInteracted();
    Color GetColor(bool isPostive) const { return isPostive ? positiveColor : negativeColor; }

    // The key of its pool.
    int id = 0;
    Color positiveColor;
    Color negativeColor;
    const Mesh* poleGreenMesh = nullptr;
    const Mesh* poleRedMesh = nullptr;
    GatePole rightPole;
    GatePole leftPole;
    // The length of the cool-down.
    float coolTimer = 0;

    // This spawn's record.
    const GateHandlerData* data = nullptr;

protected:
    // Starts the cool-down and answers true, unless one is running or no run is in progress.
    bool CountHit();
    // Counts this frame. True once, when the cool-down is over.
    bool AdvanceCooldown();
    void ColorPole(GatePole& pole, bool isPositive) const;

    // The local x of the outer posts: the "min" is the positive one.
    float minXPolePos = 0;
    float maxXPolePos = 0;
    float maxScale = 0;

private:
    float timer = 0;
    bool cooldown = false;
};
