/*
 * Runs the shop's entrance animation, grants packs and pays out diamonds through a popup.
 * AddDaimond puts the amount in Quantity and opens the popup; closing it, by the button or by the
 * timer, adds the amount to the saved diamonds. Quantity is emptied as it is credited, so no path
 * pays twice. A new reward first closes the open one, which keeps its diamonds from being
 * overwritten.
 */
#include "presentation/shop/ShopPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"
#include "presentation/sound/SoundManager.h"

namespace {
constexpr float kSlideFrom = 307.9143f;
constexpr float kSlideDelay = 0.25f;
constexpr float kCloseButtonDelay = 0.5f;
constexpr float kAutomaticCloseDelay = 2;
// In the order of RewardsIconsSprites.
constexpr std::array kAmountsWithAnIcon{1, 10, 30, 100};
}  // namespace

void ShopPanel::OnEnable() {
    CloseOpenReward();
    AnimateContent();
}

// The last entry pops first.
void ShopPanel::AnimateContent() {
    if (!Content) return;
    // Tweens left from an earlier opening would go on moving the same content, so they are stopped
    // before the start position is set.
    Tweens::KillAll(Content->GetNode());
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, kSlideFrom});
    Tweens::MoveAnchoredY(*Content, 0, animDuration).SetEase(Ease::OutBack).SetDelay(kSlideDelay).OnRealTime();

    float turn = 0;
    for (Node* entry = Content->GetNode().LastChild(); entry; entry = entry->PreviousSibling()) {
        // Skipped entries don't use up a turn, so they leave no gap in the rhythm. With a delay of
        // 0.05 s, the animated entries start at 0, 0.05, 0.10 s and so on.
        if (!entry->Get<UiRect>() || !entry->ActiveSelf()) continue;
        Tweens::KillAll(*entry);
        // Set at once, or entries still waiting for their turn would be visible at their old size.
        entry->SetLocalScale(kZero);
        Tweens::Scale(*entry, kOne, animDuration).SetEase(Ease::OutBack).SetDelay(animDelay * turn++).OnRealTime();
    }
}

void ShopPanel::GrantPack(PackType pack) {
    switch (pack) {
        case PackType::StarterPack: OnClikckStarterPack(); break;
        case PackType::BumperPack: OnClickBumperPack(); break;
        case PackType::RemoveAds: OnClikckSRemoveAdsPack(); break;
    }
    // Recorded before the offers are ended: a test result that arrives later asks AdsRemoved, and
    // so does not bring them back.
    QB_Extensions::SetAdsRemoved(true);
    CheckForRemoveAds(false);
}

void ShopPanel::OnClikckStarterPack() { AddDaimond(kStarterPackDiamonds); }

void ShopPanel::OnClickBumperPack() { AddDaimond(kBumperPackDiamonds); }

void ShopPanel::OnClikckAddDaimondPack(int amount) {
    AddDaimond(amount);
    UiManager::Instance->PlayBtnClickSound();
}

void ShopPanel::OnClikckAddDaimondPackOnAd() {
    if (!AdsManager::Instance) return;
    // The result may come after the shop is gone, so the callback holds a Ref and tests it instead
    // of relying on a bare this.
    const auto onResult = [shop = Ref(*this)](bool earned) {
        if (earned && shop) shop->AddDaimond(kAdvertisementDiamonds);
    };
    AdsManager::Instance->PlayRewardedAd(onResult, AdLocation::Cash2X);
}

void ShopPanel::CheckForRemoveAds(bool value) {
    for (const Ref<Node>& entry : NonConsumeAble) entry->SetActive(value);
    if (!value) UiManager::Instance->iapPackManager->DeActiveAllPacksAndBtns();
}

void ShopPanel::AddDaimond(int amount) {
    // Must run before Quantity is set. If 30 diamonds are still pending when 100 arrive, the 30
    // are credited here and Quantity then becomes 100.
    CloseOpenReward();
    // CloseReward cancels the automatic close but not this call, which would otherwise show the
    // new popup's close button too early.
    CancelCall("ActiveCloseBtn");
    CloseBtn->SetActive(false);

    Quantity = amount;
    RewardPanel->SetActive(true);
    RewardText->SetText("+" + NumberText::Integer(amount));
    // The position doubles as the icon's index: 30 gives 2. An amount that is not listed, such as
    // 50, gives 4, the size of the table, and the icon keeps its earlier sprite.
    const std::size_t icon = std::ranges::find(kAmountsWithAnIcon, amount) - kAmountsWithAnIcon.begin();
    if (icon < kAmountsWithAnIcon.size()) RewardIcon->sprite = RewardsIconsSprites.at(icon);
    RewardIcon->SetNativeSize();

    CallLater("ActiveCloseBtn", kCloseButtonDelay, &ShopPanel::ActiveCloseBtn);
    // The button appears after 0.5 s, so the player has about 1.5 s to close the popup before it
    // closes itself.
    CallLater("CloseAutoMatically", kAutomaticCloseDelay, &ShopPanel::CloseAutoMatically);
}

void ShopPanel::ActiveCloseBtn() { CloseBtn->SetActive(true); }

void ShopPanel::OnClickCloseRewardPanel() {
    CloseReward();
    SoundManager::Instance->PlayUISounds(uiSound::GetReward, HapticsType::HapticsMedium);
}

void ShopPanel::CloseAutoMatically() { CloseReward(); }

void ShopPanel::CloseReward() {
    // Without this, a popup closed by hand after 1 s would leave a call behind that could cut the
    // next popup short.
    CancelCall("CloseAutoMatically");
    RewardPanel->SetActive(false);
    CreditPendingDiamonds();
    UiManager::Instance->UpdateDiamondUI();
}

void ShopPanel::CreditPendingDiamonds() {
    if (Quantity == 0) return;
    // The sum is taken as a double, where two ints add exactly, so 2,147,483,600 + 100 does not
    // overflow before SaturatedInt narrows it. The exchange empties Quantity in the same step.
    Prefs_Manager::SetDiamonds(SaturatedInt(double(Prefs_Manager::Diamonds()) + std::exchange(Quantity, 0)));
}

// Whatever takes the popup's place hands over its diamonds first.
void ShopPanel::CloseOpenReward() {
    if (RewardPanel->ActiveSelf()) CloseReward();
}
