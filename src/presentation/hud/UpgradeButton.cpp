/*
 * Draws an upgrade card and carries out its purchases. OnPressButton follows isCoins to the coin
 * or the diamond path; each first asks GameManager for the upgrade and then sets the pressed look,
 * which OnPointerUP takes back. A purchase that succeeds goes through ShowUpgrade, which plays the
 * effects and redraws the card. UiManager switches a card to diamonds with ActiveNoCoin, and
 * OnInitilize returns it to coins.
 */
#include "presentation/hud/UpgradeButton.h"

#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/squad/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "presentation/hud/UiManager.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr int kFirstBoughtLevel = 2;
constexpr int kLevelsInTier = 5;

// Levels 7, 12, 17 and so on.
bool StartsNewTier(int level) { return level > kFirstBoughtLevel && UpgradeButton::GetSubDisplay(level) == 1; }

void PlayUpgradeSound() { SoundManager::Instance->PlayUISounds(uiSound::UpgradeLevel, HapticsType::HapticsShort); }

}  // namespace

void UpgradeButton::RefreshUI(bool FromButton) {
    const int level = GameManager::GetUpgradeLevel(upgradeType);
    const int subLevel = GetSubDisplay(level);
    LevelTxt->SetText(NumberText::Integer(level));
    UpdateFillPosition(subLevel);
    Upgrade_Text->SetText(NumberText::Integer(subLevel) + "/5");
    // A plain redraw at level 7 must stay quiet; only the purchase that reached it celebrates.
    if (FromButton && StartsNewTier(level)) CelebrateTier();
    if (upgradeType == UpgradeType::Revenue && MutltipulerText) {
        MutltipulerText->SetText("x" + NumberText::UpTo(GameManager::GetRevenueEarnings(level), 2));
    }

    const bool maxed = GameManager::IsUpgradeMaxed(upgradeType);
    const double price = GameManager::GetUpgradePrice(upgradeType);
    PriceTxt->SetText(maxed ? ShortText("MAX") : UiManager::PlainText(price));
    // The shade goes by coins alone, even while the card shows its diamond variant.
    BlackLayer->SetActive(maxed || Prefs_Manager::Coins() < price);
    DaimondText->SetText(NumberText::Integer(GameManager::DeafultDaimondPrice));
}

void UpgradeButton::UpdateFillPosition(int subLevel) {
    // The cast keeps the fraction, which whole-number division would cut to 0 below a full tier.
    // Step 3 of 5 gives 0.6 and so x = -108.
    fill->SetAnchoredPosition({Lerp(FillMinX, FillMaxX, float(subLevel) / kLevelsInTier), fill->AnchoredPosition().y});
}

int UpgradeButton::GetSubDisplay(int level) {
    // Level 1 gives 0, level 2 gives 1, level 6 gives 5, and level 7 starts again at 1.
    return level < kFirstBoughtLevel ? 0 : (level - kFirstBoughtLevel) % kLevelsInTier + 1;
}

// A new damage tier shows itself as a new weapon.
void UpgradeButton::CelebrateTier() const {
    if (upgradeType == UpgradeType::Revenue) LevelManager::Instance->playerController->BonusEffect();
    if (upgradeType == UpgradeType::FireRate) LevelManager::Instance->playerController->FireRateEffect();
    SoundManager::Instance->PlayPlayerSounds(playerSound::tierUpgrade, HapticsType::HapticsMedium);
}

void UpgradeButton::OnPressButton() {
    if (isCoins) {
        OnUpgrade();
        OnPressCoin();
    } else {
        OnUpgradeWithDaimond();
        OnPressDiamond();
    }
}

void UpgradeButton::OnUpgrade() {
    PlayUpgradeSound();
    // A refusal below the highest level gets no answer here, because OnPressCoin follows with its
    // own price check and shakes the card.
    if (GameManager::Instance->ButtonLevelUpgradeCoins(upgradeType)) {
        ShowUpgrade();
    } else if (GameManager::IsUpgradeMaxed(upgradeType)) {
        animator->SetTrigger("Shake");
    }
}

void UpgradeButton::OnPressCoin() {
    if (!GameManager::Instance->CheckCoinPrice(upgradeType)) {
        animator->SetTrigger("Shake");
        return;
    }
    normalButtonCont->SetAnchoredPosition(Vec2(pressedPos));
    mainbutton->sprite = buttonPressed;
}

void UpgradeButton::OnUpgradeWithDaimond() {
    PlayUpgradeSound();
    if (GameManager::Instance->ButtonLevelUpgradeDaimond(upgradeType)) {
        ShowUpgrade();
    } else {
        // Any refusal leads to the shop, which takes the menu's place.
        UiManager::Instance->OnClickShopBtn();
    }
}

void UpgradeButton::OnPressDiamond() {
    if (!GameManager::Instance->CheckDiamondPrice()) return;
    diamondButtonCont->SetAnchoredPosition(Vec2(pressedPos));
    diamondButton->sprite = diamondPressed;
}

void UpgradeButton::ShowUpgrade() {
    // Set on every purchase, so the ring of an earlier tier goes out at the next ordinary level.
    ringParticle->SetActive(StartsNewTier(GameManager::GetUpgradeLevel(upgradeType)));
    // Stopped first, so that quick purchases each start the effect anew.
    particle->Stop();
    particle->Play();
    animator->SetTrigger("Scale");
    // GameManager has granted the upgrade by now, so the redraw reads the new level and may
    // celebrate it.
    RefreshUI(true);
}

void UpgradeButton::OnPointerUP() {
    // Both variants are released, whichever was pressed, since the card may have changed variant
    // in between.
    mainbutton->sprite = buttonNormal;
    diamondButton->sprite = diamondNormal;
    diamondButtonCont->SetAnchoredPosition(Vec2(defaultPos));
    normalButtonCont->SetAnchoredPosition(Vec2(defaultPos));
}

void UpgradeButton::ActiveNoCoin() {
    // The flag and the visible button must change together: OnPressButton pays by the flag, not by
    // what is shown.
    isCoins = false;
    NoCoin->SetActive(true);
    button->SetActive(false);
}

void UpgradeButton::DeactiveNoCoin() {
    isCoins = true;
    NoCoin->SetActive(false);
    button->SetActive(true);
}

void UpgradeButton::OnInitilize() {
    DeactiveNoCoin();
    RefreshUI();
}

void UpgradeButton::RefreshAffordability() { RefreshUI(); }
