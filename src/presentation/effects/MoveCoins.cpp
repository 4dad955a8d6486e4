/*
 * Puts a coin at its starting position, then tweens it to the target and switches its node off on
 * landing.
 */
#include "presentation/effects/MoveCoins.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"

void MoveCoins::SetStartPos() { RT->SetAnchoredPosition(Vec2(defPos)); }

void MoveCoins::Move() {
    Tweens::Move(GetNode(), target->Position(), speed).SetEase(behavior).OnComplete([this] { SetActive(false); });
}
