/*
 * Wears an obstacle down and breaks it. Bullets and soldiers both end in TakeDamage, which either
 * plays the hit effect or calls Break; Break swaps the model for the debris and lets the subclass
 * schedule the return to the pool through OnBreak.
 */
#include "game/obstacles/BreakableHurdle.h"

#include "game/camera/CameraController.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "presentation/sound/SoundManager.h"

namespace {
constexpr float kBreakShake = 0.2f;
}  // namespace

void BreakableHurdle::OnHit(float Damage) { TakeDamage(Damage); }

void BreakableHurdle::OnSoliderHit() { TakeDamage(soliderHitDamager); }

void BreakableHurdle::TakeDamage(float amount) {
    if (!LevelManager::GameStarted) return;

    hits -= amount;
    ShowHits();
    // Once broken, the obstacle can still be hit, but useOnce keeps it from breaking and
    // scheduling its return again.
    if (hits <= 0 && !useOnce) {
        Break();
    } else {
        HitEffect();
    }
}

void BreakableHurdle::Break() {
    useOnce = true;
    destroyParticles->SetActive(true);
    prop->SetActive(false);
    interactCollider->SetEnabled(false);
    OnBreak();
    SoundManager::Instance->PlayBattleSounds(battleSound::obstacleBreak, HapticsType::HapticsMedium);
    OnHurdleDestroy();
}

void BreakableHurdle::OnHurdleDestroy() { CameraController::Instance->Shake(kBreakShake); }

void BreakableHurdle::ReturnToPool() { PoolingManager::instance->AssignHurdleBackToPool(*this); }
