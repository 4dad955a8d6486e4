#pragma once

#include <optional>
#include <span>

#include "platform/physics/Collider.h"

struct SweepHit {
    Collider* collider;
    // On the collider's surface.
    Vec3 point;
};

// Overlaps and one sweep; there are no dynamics. During a physics step, queries see colliders where their nodes stood
// when it began, and never one that is switched off. One enabled since, or on a layer that no query has named before,
// is seen where it stands at the first query.
namespace Physics {

// Every launch begins with no two layers meeting. Queries go by their own mask instead.
void LetLayersMeet(Layer a, Layer b);

// The nearest collider that the moving sphere runs into. One that it touches from the start is not reported.
std::optional<SweepHit> SweepSphere(Vec3 centre, float radius, Vec3 direction, float distance, LayerMask layers);

// Fills `found` from the front and answers how many it wrote.
int OverlapSphere(Vec3 centre, float radius, LayerMask layers, std::span<Collider*> found);

// For the engine, before and after the dispatcher's step.
void BeginStep();
// Looks at where the step has left the colliders. One enter for each pair and contact, to the running components on
// both nodes; exits come first, and pairs in the order their colliders were switched on. Switching a collider off
// reports no exit, and drops its contacts not yet delivered; switching it on again enters anew.
void DeliverTriggers();

}  // namespace Physics
