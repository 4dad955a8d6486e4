#pragma once

#include "game/data/Structs.h"
#include "platform/core/DispatchedBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

class WorldBar;

// What enemy soldiers and monsters have in common: health with a bar, the looks of a hit and the knock-back of a death.
class Enemy : public DispatchedBehaviour {
public:
    // The body.
    Ref<Collider> capCollider;
    // Shown from the first hit until death.
    Ref<Node> healthBar;
    Ref<WorldBar> fillImage;
    // The x of the fill when no health is left.
    float endPos = 0;

    // It takes hits.
    bool alive = false;
    // The health left.
    float damageBear = 0;
    // Of the skin it wears.
    Ref<Animator> animator;

protected:
    static constexpr float kFlashSeconds = 0.08f;

    const AiSkinData& WearSkin(const std::vector<AiSkinData>& skins, int index);
    void ResetHealth(float fullHealth);
    // Answers whether it is still alive.
    bool LoseHealth(float damage, float fullHealth);

    static void WearNormalLook(Renderer& renderer);
    static MaterialInstance WearDeathLook(Renderer& renderer);
    // Turns the renderer white and answers the tween that dims it again.
    static Tween Flash(Renderer& renderer);
    // A sequence that throws the model back and aside; the caller may add to it. `pace` stretches its times.
    Tween KnockBack(float pace);
    static void FadeCorpse(const Tween& knockBack, const MaterialInstance& material, float pace);
    // It falls where it is, while the track moves on.
    void LeaveTrack();

    // The squad.
    Ref<Node> target;
    float distance = 0;
    Tween hitFlashTween;
};
