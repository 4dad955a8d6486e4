/*
 * Moves a post and switches its look; FadePole kills any hit flash before the fade starts, and
 * IsFading then stays true until the next SetDeafult.
 */
#include "game/gates/GatePole.h"

#include "game/economy/GameManager.h"
#include "game/gates/GateFade.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

void GatePole::SetDeafult() {
    meshRenderer->SetMaterial(GameManager::Instance->Og_Mat);
    IsFading = false;
}

void GatePole::FadePole() {
    IsFading = true;
    hitFlashTween.Kill();
    GateFade::Start(*meshRenderer, GameManager::Instance->Gate_Hit);
}

void GatePole::MoveTo(float localX) { pole->SetLocalPosition({localX, 0, 0}); }
