#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "presentation/hud/UpgradeType.h"

class Animator;
class Button;
class Image;
class Label;
class ParticleSystem;
class UiRect;
struct Sprite;

// One of the menu's three upgrade cards. It pays with coins or, once switched to its diamond variant, with diamonds.
class UpgradeButton final : public Component {
public:
    // The anchored x of the tier's fill when it is empty and when it is full.
    static constexpr float FillMinX = -270;
    static constexpr float FillMaxX = 0;

    // Only a refresh that comes from a purchase celebrates a new tier.
    void RefreshUI(bool FromButton = false);
    void UpdateFillPosition(int subLevel);
    // How far a level is into its tier: 0 before the first upgrade, then 1 to 5.
    static int GetSubDisplay(int level);

    void OnPressButton();
    void OnUpgrade();
    void OnPressCoin();
    void OnUpgradeWithDaimond();
    void OnPressDiamond();
    void OnPointerUP();

    // To the diamond variant, and back to coins.
    void ActiveNoCoin();
    void DeactiveNoCoin();
    // Back to coins, and redrawn.
    void OnInitilize();

    // Nothing in the game calls this.
    void RefreshAffordability();

    UpgradeType upgradeType = UpgradeType::FireRate;
    // The coin variant, the diamond variant and the card around them.
    Ref<Button> button, NoCoin, buttonMain;
    Ref<Label> LevelTxt, PriceTxt, Upgrade_Text;
    // On the revenue card only.
    Ref<Label> MutltipulerText;
    Ref<Label> DaimondText;
    Ref<UiRect> fill;
    // The shade over an upgrade that coins cannot buy.
    Ref<UiRect> BlackLayer;
    Ref<UiRect> normalButtonCont, diamondButtonCont;
    Ref<ParticleSystem> particle;
    Ref<Node> ringParticle;
    // Knows the triggers "Scale" and "Shake".
    Ref<Animator> animator;
    Ref<Image> mainbutton, diamondButton;
    const Sprite* buttonNormal = nullptr;
    const Sprite* buttonPressed = nullptr;
    const Sprite* diamondNormal = nullptr;
    const Sprite* diamondPressed = nullptr;
    Vec3 defaultPos = kZero, pressedPos = kZero;
    bool isCoins = true;

private:
    void ShowUpgrade();
    void CelebrateTier() const;
};
