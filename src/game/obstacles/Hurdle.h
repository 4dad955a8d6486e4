#pragma once

#include "game/data/Enums.h"
#include "platform/core/DispatchedBehaviour.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

class Animator;
class MeshRenderer;
class WorldLabel;

// Something on the track that carries a number and stops bullets: an obstacle or a gate panel.
class Hurdle : public DispatchedBehaviour {
public:
    // Prepares it for a new life.
    virtual void OnHurdleSetUP(int startingHits);
    virtual void OnHit(float /*Damage*/) {}
    virtual void OnSoliderHit() {}

    void AnimationEnable(bool enable);
    void SetMaterial(const Material& material);

    HurdleType type = HurdleType::None;
    Ref<WorldLabel> CountText;
    // The model, and the effect that takes its place at the break.
    Ref<Node> prop;
    Ref<Node> destroyParticles;
    Ref<Collider> interactCollider;
    Ref<MeshRenderer> renderer;
    // Both optional: the model's own motion, and the pulse on the trigger "Scale".
    Ref<Animator> animator;
    Ref<Animator> scallingAnimator;
    // A hit tints the material, for good, instead of flashing another.
    bool DoRedEffect = false;

    // The hits that an obstacle has left, or a gate's count.
    float hits = 0;
    // Gates only.
    bool isPositive = false;
    // It has broken since its set-up.
    bool useOnce = false;

protected:
    void HitEffect();
    void KillHitEffect();
    void ShowHits();

    // The hits that one soldier's contact takes.
    float soliderHitDamager = 0;
    Tween hitFlashTween;

private:
    void TintRed();
    void WearOwnMaterial();

    Material mat;
    Tween redColorTween;
};
