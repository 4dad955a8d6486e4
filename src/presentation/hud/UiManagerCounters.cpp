/*
 * Turns amounts into short texts and puts them on the HUD's counters, and moves the level's
 * progress bar. Amounts up to 9999 are written out, and larger ones go through Abbreviated. A
 * change of coins or diamonds also refreshes the upgrade cards, so that their prices and shades
 * follow the balance.
 */
#include "game/data/Prefs_Manager.h"
#include "game/data/Structs.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "presentation/hud/UiManager.h"
#include "presentation/hud/UpgradeButton.h"

namespace {

constexpr double kLargestInFull = 9999;
constexpr double kSuffixStep = 1000;

constexpr Vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.25f;

// Starts afresh, so that a stream of coins does not stack its punches.
void Punch(Node& counter) {
    Tweens::KillAll(counter);
    // A punch killed halfway leaves the counter at an odd size, which the next one would start
    // from.
    counter.SetLocalScale(kOne);
    Tweens::PunchScale(counter, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

void ShowSpend(Label& label, const ShortText& amount) {
    label.SetText("-" + amount);
    // Switching the label off and on replays its animation even if it is still showing an earlier
    // spend.
    label.SetActive(false);
    label.SetActive(true);
}

}  // namespace

// --- The number formats

ShortText UiManager::Abbreviated(double value) {
    int& index = *postfixIndex;
    // Each step divides by 1000 and moves one suffix on: 2500000 becomes 2.5 at index 1, so
    // "2.50M". After the last suffix the number itself grows. The value must be at least 1000, or
    // the index stays at -1 and no suffix can be read; callers pass only values above 9999.
    for (index = -1; value >= kSuffixStep && index + 1 < std::ssize(postfixes); ++index) value /= kSuffixStep;
    return NumberText::Fixed(value, 2) + postfixes[index];
}

ShortText UiManager::PlainText(double value) {
    return value > kLargestInFull ? Abbreviated(value) : NumberText::Fixed(value, 0);
}

void UiManager::SetTextValue(const Ref<Label>& Txt, double value, bool isLevelReward) {
    if (!Txt) return;
    if (isLevelReward) {
        // Small rewards keep their fraction here, whereas PlainText would round them.
        Txt->SetText("+" + (value > kLargestInFull ? Abbreviated(value) : NumberText::General(value)));
    } else {
        Txt->SetText(PlainText(value));
    }
}

void UiManager::SetTextValue(const Ref<Label>& Txt, double value, int) {
    if (Txt) Txt->SetText("x" + PlainText(value));
}

void UiManager::SetTextValue(const Ref<WorldLabel>& Txt, double value) {
    if (Txt) Txt->SetText(PlainText(value));
}

// --- Coins and diamonds

void UiManager::UpdateCoinUI() {
    const ShortText coins = PlainText(Prefs_Manager::Coins());
    for (const Ref<Label>& counter : CoinText) {
        counter->SetText(coins);
        Punch(counter->GetNode());
    }
    RefreshUpgradeButtons();
}

void UiManager::UpdateCoinUI(UpgradeType upgradeType, bool NotEnoughCoins) {
    UpdateCoinUI();
    if (NotEnoughCoins) ShowNotEnoughCoins(upgradeType);
}

void UiManager::UpdateDiamondUI() {
    for (const Ref<Label>& counter : DiamondText) SetTextValue(counter, Prefs_Manager::Diamonds());
    RefreshUpgradeButtons();
}

void UiManager::updateLevelReward(double Value) {
    LevelReward += Value;
    SetTextValue(LevelRewardText, LevelReward, true);
    SetTextValue(LevelFailReward, LevelReward);
}

void UiManager::ClearLevelReward() {
    LevelReward = 0;
    LevelRewardText->SetText("");
    LevelFailReward->SetText("0");
}

void UiManager::OnDeductCoins(double value) { ShowSpend(*coinsDeductor, PlainText(value)); }

void UiManager::OnDeductDiamonds(int amount) { ShowSpend(*diamondsDeductor, NumberText::Integer(amount)); }

// --- The upgrade buttons

void UiManager::ShowNotEnoughCoins(UpgradeType upgradeType) {
    const auto index = std::size_t(upgradeType);
    // One card at most changes to diamonds per level; Initialized_Game clears the flag for the
    // next.
    if (NoCoinsActive || index >= upgradeButtons.size()) return;
    upgradeButtons[index]->ActiveNoCoin();
    NoCoinsActive = true;
}

void UiManager::ResetUpgradeButtons() {
    for (const Ref<UpgradeButton>& button : upgradeButtons) button->OnInitilize();
}

void UiManager::RefreshUpgradeButtons() {
    for (const Ref<UpgradeButton>& button : upgradeButtons) button->RefreshUI();
}

// --- The level

void UiManager::UpdateFill(float f) {
    f = Clamp01(f);
    levelPercText->SetText(NumberText::Fixed(f * 100, 0) + "%");
    // The fill slides in from the left: 0 gives -500, 0.25 gives -375 and 1 gives 0.
    const float x = f * kProgressTravel - kProgressTravel;
    LevelProgressFillBar->SetAnchoredPosition({x, LevelProgressFillBar->AnchoredPosition().y});
}

// Despite the name, true shows the button; a call without an argument hides it.
void UiManager::DeActivePauseBtn(bool value) { pauseBtn->SetActive(value); }

void UiManager::SetLevelDetails(const LevelDetail& data) {
    levelName->SetText(data.name);
    // Lights the icon whose index equals data.level, counted from 0, and puts out the others.
    for (int i = 0; i < std::ssize(levelIcon); ++i) levelIcon[i]->SetActive(i == data.level);
}
