#pragma once

#include "game/obstacles/Hurdle.h"

class GateSystem;
class SpriteRenderer;
struct GateData;

// One numbered panel of a gate group. The squad that runs through it gains or loses the whole part of its count.
class Gate final : public Hurdle {
public:
    // Leaves no trace of an earlier life.
    void SetUpData(const GateData& data);
    // The group decides what a hit does.
    void OnHit(float damage) override;

    // Shows the count, rounded: 2.6 reads "+3", though it adds 2.
    void ChangeCount();
    // One away from zero, and one toward it but never past 1 or -1.
    void IncreaseCount();
    void DecreaseCount();
    void ChangeColor(Color newColor);
    Color RestingColor() const { return color; }
    void PlayHitEffect();

    // The squad ran through this panel: the whole group fades and then returns to its pool.
    void FadeGate();
    // FadeGate, unless it is fading already.
    void GateUtilized();
    void FadeOut();
    void EffectCompleted();

    // Not used yet.
    void DisableGate();
    void SetScaling(float /*prec*/, bool /*Instant*/) {}

    Ref<GateSystem> handler;
    // Differs between the panels of a group.
    int gateIndex = 0;
    // The coloured pane, on a child node.
    Ref<SpriteRenderer> gradient;
    // The label's node: a sibling, so that it does not stretch with the panel.
    Ref<Node> textTransform;
    Material HitMaterial;
    Material Og_Mat;

    // The squad has run through it.
    bool triggerOnce = false;
    bool Fading = false;

private:
    void ResetLabel();
    void Rest();

    Color color;
};
