#include "content/templates/ShrinkBeforeVanishing.h"

#include "game/enemies/AiSolider.h"
#include "game/level/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"

namespace {

// Along the track.
constexpr float kShrinkLength = 1.5f;

// How far the track has yet to carry an enemy until it is gone. One far to the side goes as it draws level.
float WayLeft(Vec3 fromSquad) {
    constexpr float kRadius = AiSolider::kGoneBehindSquad;
    return fromSquad.z + std::sqrt(std::max(kRadius * kRadius - fromSquad.x * fromSquad.x, 0.0f));
}

}  // namespace

ShrinkBeforeVanishing::ShrinkBeforeVanishing(AiSolider& solider) : enemy(solider) {}

// It may come back in another skin.
void ShrinkBeforeVanishing::OnEnable() { shownSize.reset(); }

void ShrinkBeforeVanishing::LateUpdate() {
    const float size = Clamp01(WayLeft(GetNode().Position() - LevelManager::playerTrans->Position()) / kShrinkLength);
    if (std::exchange(shownSize, size) == size) return;
    enemy->animator->GetNode().SetLocalScale(Vec3(size));
    enemy->healthBar->SetLocalScale(Vec3(size));
}
