/*
 * Holds a group's record, layout limits and hit timer: CountHit opens a cool-down, AdvanceCooldown
 * closes it, and SpawnGate clears one left over from the last use.
 */
#include "game/gates/GateSystem.h"

#include "game/data/Data_Manager.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

void GateSystem::SpawnGate(int gateID) {
    data = &Data_Manager::instance->GetGateData(gateID);
    const GatePositionData layout = Data_Manager::instance->GetGatePostioning(data->type);
    minXPolePos = layout.width;
    maxXPolePos = -layout.width;
    maxScale = layout.maxScale;
    timer = 0;
    cooldown = false;
}

void GateSystem::GateInteracted() { PoolingManager::instance->AssignGateBackToPool(*this); }

bool GateSystem::CountHit() {
    if (!LevelManager::GameStarted || cooldown) return false;
    timer = 0;
    cooldown = true;
    return true;
}

// With coolTimer at 0.5, the frame that brings the timer to 0.5 or more clears the flag and
// returns true; the next one returns false at the top.
bool GateSystem::AdvanceCooldown() {
    if (!cooldown) return false;
    timer += Time::Delta();
    cooldown = timer < coolTimer;
    return !cooldown;
}

void GateSystem::ColorPole(GatePole& pole, bool isPositive) const {
    pole.meshFiler->mesh = isPositive ? poleGreenMesh : poleRedMesh;
}
