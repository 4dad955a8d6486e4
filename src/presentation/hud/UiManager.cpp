/*
 * Leads the game scene from one level to the next. Initialized_Game puts the menu up and counts
 * the set-up, LevelStart opens the run, LevelWin or LevelFail shows a result, and LeaveLevel
 * closes the screen and then spawns a level. Work that ends late, such as the wait before the fail
 * panel or a rewarded advertisement, keeps the setUpCount it began with and asks HasLeft before it
 * moves the game on. Pausing and losing set the time scale to 0, and Initialized_Game sets it back
 * to 1.
 */
#include "presentation/hud/UiManager.h"

#include "game/camera/CameraController.h"
#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/level/LevelManager.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "presentation/effects/CoinsGenerator.h"
#include "presentation/effects/TransitionScreen.h"
#include "presentation/loading/SplashLoading.h"
#include "presentation/shop/IapPackManager.h"
#include "presentation/shop/ShopPanel.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr float kRevealDelay = 0.5f;
constexpr float kWinAnimationDelay = 0.5f;
constexpr float kNewFactorDelay = 1;
constexpr float kFailPanelDelay = 1.1f;
// What a win pays a player who has no revenue factor to double.
constexpr int kPlainWinCoins = 100;
constexpr int kFailsBetweenOffers = 6;
// Picks the factor format of SetTextValue.
constexpr int kAsFactor = 1;

// A type without a case here is worth 0: AiKill then pays nothing but still plays its sound.
double KillReward(HurdleType hurdleType) {
    switch (hurdleType) {
        case HurdleType::AiSolider: return 10;
        case HurdleType::AiMonster: return 150;
        case HurdleType::PrizeCrate: return 80;
        case HurdleType::Wooden_Barrel: return 15;
        default: return 0;
    }
}

double RevenueFactor() { return GameManager::GetRevenueEarnings(Prefs_Manager::Revenue_Lvl()); }

void Credit(double coins) { Prefs_Manager::SetCoins(Prefs_Manager::Coins() + coins); }

void AskForInterstitial(AdLocation placement) {
    if (AdsManager::Instance) AdsManager::Instance->PlayInterstitialAd(placement);
}

}  // namespace

void UiManager::Start() {
    // The first manager keeps Instance, and a later one destroys its own node instead of replacing
    // it.
    if (Instance) {
        GetNode().Destroy();
    } else {
        Instance = *this;
    }
    ClearLevelReward();
}

// A phone may end a game in the background without warning. The shop cannot watch for that: it is often closed while
// its popup is up.
void UiManager::OnAppPause(bool paused) {
    if (paused) shopPanel->CreditPendingDiamonds();
}

void UiManager::OnDisable() {
    if (shopPanel) shopPanel->CreditPendingDiamonds();
}

// --- Setting a level up, and leaving it

void UiManager::Initialized_Game(bool PlayTrasition) {
    // From here on, whatever remembers an older count is stale: a LevelFail begun at set-up 3
    // finds 4 after its wait and stops.
    ++setUpCount;
    isLeaving = false;
    // A win's timed call may still be pending, and would carry the player out of the level that
    // has just been set up.
    CancelCall("WinNextButton");

    ResetUpgradeButtons();
    SetUpSettings();
    UpdateCoinUI();
    UpdateDiamondUI();
    // Menu is in the list too, so it can only be switched on after this call.
    DeActiveAll_Panels();
    Menu->SetActive(true);
    // The saved level counts from 0, so 0 reads "Level 1". It is widened before the addition so
    // that the largest int cannot overflow.
    const std::int64_t levelNumber = std::int64_t{Prefs_Manager::UserLevel()} + 1;
    LevelTxt->SetText("Level <color=#FAD008>" + NumberText::Integer(levelNumber) + "</color>");
    ClearLevelReward();
    IsFailPanelActive = false;

    // Behind a transition, the offer check waits until the screen has opened again; without one it
    // runs at once.
    if (PlayTrasition) {
        CallLater("TransitionOut", kRevealDelay, &UiManager::TransitionOut);
    } else {
        CheckForIapPop();
    }
    NoCoinsActive = false;
    GameManager::DeafultDaimondPrice = 1;
    pauseBtn->SetActive(true);
    shopPanel->CheckForRemoveAds(!QB_Extensions::AdsRemoved());
    // Pausing or losing may have left the time scale at 0.
    Time::SetScale(1);
}

void UiManager::DeActiveAll_Panels() {
    for (const Ref<Node>& panel : {WinPanel, FailPanel, Shop, GamePlay, pause, Setting, Menu}) panel->SetActive(false);
}

void UiManager::TransitionOut() {
    transitionScreen->TransitionOut([this] { CheckForIapPop(); });
}

void UiManager::CheckForIapPop() {
    // The exchange uses the request up, so one request opens the starter pack once. It also goes
    // before the bumper pack, which is not considered in the same check.
    if (std::exchange(AllowToShowPack, false)) {
        iapPackManager->ActiveStarterPack();
        return;
    }
    Log::Info("CheckForIapPop: {}", Log::BoolText(SplashLoading::showIapPopUP));
    if (SplashLoading::showIapPopUP) iapPackManager->ActiveBumperPack();
}

void UiManager::LeaveLevel() {
    PlayBtnClickSound();
    // Set before the transition, because setUpCount does not change until the next set-up. A
    // result that comes in between must already count as late.
    isLeaving = true;
    TransitionIn([this] { SpawnLevel(); });
}

void UiManager::TransitionIn(std::function<void()> callback) { transitionScreen->TransitionIn(std::move(callback)); }

void UiManager::SpawnLevel() { LevelManager::Instance->SpawnLevel(false); }

// --- The run

void UiManager::LevelStart() {
    LevelManager::Instance->OnLevelStart();
    Menu->SetActive(false);
    GamePlay->SetActive(true);
    PlayBtnClickSound();
}

void UiManager::OnClickPauseBtn() {
    PlayBtnClickSound();
    pause->SetActive(true);
    GamePlay->SetActive(false);
    CameraController::Instance->StopShake();
    Time::SetScale(0);
}

void UiManager::OnClickResumeBtn() {
    PlayBtnClickSound();
    pause->SetActive(false);
    GamePlay->SetActive(true);
    Time::SetScale(1);
}

void UiManager::OnClickHomeBtn() {
    LeaveLevel();
    AskForInterstitial(AdLocation::HomeButton);
}

void UiManager::AiKill(HurdleType hurdleType) {
    if (const double reward = KillReward(hurdleType); reward > 0) GameManager::AddCoins(reward);
    SoundManager::Instance->PlayPlayerSounds(playerSound::prizeCollected, HapticsType::HapticsShort);
}

// --- A win

void UiManager::LevelWin() {
    // Holds the panel's animation back until PlayWinAnimation switches it on half a second later.
    WinPanelAnim->SetEnabled(false);
    WinReward = RevenueFactor();
    WinPanel->SetActive(true);
    GamePlay->SetActive(false);
    // The game moves on by itself after three seconds unless the button is pressed first.
    CallLater("WinNextButton", kWinPanelSeconds, &UiManager::WinNextButton);
    Prefs_Manager::ClearButtonsData();

    // A factor of exactly 1 means that there is nothing to double: the label starts at 0 and
    // ChangeTextValue pays plain coins instead. Otherwise the label shows the old factor first,
    // and only then is the factor raised.
    if (WinReward == 1) {
        WinRevenueText->SetText("0");
    } else {
        SetTextValue(WinRevenueText, WinReward, kAsFactor);
        GameManager::DoubleRevenueWinMultiplier();
    }
    CallLater("PlayWinAnimation", kWinAnimationDelay, &UiManager::PlayWinAnimation);
    if (iapPackManager->IsStarterPackAvailable()) AllowToShowPack = true;
    SoundManager::Instance->PlayUISounds(uiSound::Win, HapticsType::HapticsMedium);
    FailCounter = 0;
}

void UiManager::PlayWinAnimation() {
    if (WinReward == 1) WinRevenueText->SetText("0");
    // Read again because LevelWin may have raised it since. ChangeTextValue shows this value a
    // second later, about 1.5 seconds into the win panel.
    WinReward = RevenueFactor();
    WinPanelAnim->SetEnabled(true);
    CallLater("ChangeTextValue", kNewFactorDelay, &UiManager::ChangeTextValue);
}

void UiManager::ChangeTextValue() {
    if (WinReward != 1) {
        SetTextValue(WinRevenueText, WinReward, kAsFactor);
        return;
    }
    WinRevenueText->SetText("+" + NumberText::Integer(kPlainWinCoins));
    Credit(kPlainWinCoins);
    UpdateCoinUI();
}

void UiManager::WinNextButton() {
    // The button and the timer both lead here. A press after one second must not be followed by a
    // second departure at three.
    CancelCall("WinNextButton");
    LeaveLevel();
    // The saved level must have passed AdAtLevel: with 3 there, level 3 shows no advertisement and
    // level 4 does.
    const bool adsHaveBegun = AdsManager::Instance && AdsManager::Instance->AdAtLevel < Prefs_Manager::UserLevel();
    if (adsHaveBegun) AskForInterstitial(AdLocation::WinPanel);
}

void UiManager::OnClickWin2XBtn() { OfferDoubleReward(&UiManager::WinNextButton); }

// --- A loss

Routine UiManager::LevelFail() {
    if (IsFailPanelActive) co_return;
    GamePlay->SetActive(false);
    // The player may go home during the wait below, so the level is remembered and compared
    // afterwards; without that the panel would open over another level.
    const int lostLevel = setUpCount;
    co_await Seconds(kFailPanelDelay);
    if (HasLeft(lostLevel)) co_return;

    IsFailPanelActive = true;
    FailPanel->SetActive(true);
    failpanelHolder->SetActive(true);
    coinsGenerator->SetActive(false);
    CountFailTowardOffer();
    SoundManager::Instance->PlayUISounds(uiSound::Failed, HapticsType::HapticsMedium);
    Time::SetScale(0);
    CameraController::Instance->StopShake();
}

void UiManager::CountFailTowardOffer() {
    // The order matters: a loss is counted only while ShowOnFail holds. Losses one to five return
    // here; the sixth resets the counter and requests the starter pack for the next offer check. A
    // win also resets the counter, so the six must come without a win between them.
    if (!iapPackManager->ShowOnFail() || ++FailCounter < kFailsBetweenOffers) return;
    FailCounter = 0;
    AllowToShowPack = true;
}

void UiManager::OnClickNextBtn() {
    LeaveLevel();
    AskForInterstitial(AdLocation::FailPanel);
}

void UiManager::OnClick2XBtn() { OfferDoubleReward(&UiManager::FlyCoins); }

void UiManager::FlyCoins() {
    // The fail panel stopped time, so it must run again before the coins fly.
    Time::SetScale(1);
    failpanelHolder->SetActive(false);
    coinsGenerator->GenerateCoins();
}

void UiManager::RewardNext() { LeaveLevel(); }

// --- The double reward

// The level's coins were paid as they were earned, so paying them once more doubles them. The advertisement may end
// after its level has: it then still pays, but must not move the game on a second time.
void UiManager::OfferDoubleReward(void (UiManager::*afterwards)()) {
    if (!AdsManager::Instance) return;
    // The level and its reward are copied now, since a later set-up clears LevelReward. If 250
    // coins were asked for and the next level is already up, the result still pays 250. The
    // manager itself may be gone by then, which the test of ui catches.
    const auto onResult = [ui = Ref(*this), level = setUpCount, rewardAsked = LevelReward, afterwards](bool earned) {
        if (!earned || !ui) return;
        if (ui->HasLeft(level)) {
            Credit(rewardAsked);
            ui->UpdateCoinUI();
            return;
        }
        ui->DoubleLevelReward();
        (*ui.*afterwards)();
    };
    AdsManager::Instance->PlayRewardedAd(onResult, AdLocation::RewardedDiamonds);
}

void UiManager::DoubleLevelReward() {
    PlayBtnClickSound();
    // Paid before the doubling: with 120 coins earned, this adds another 120 and the label then
    // shows 240. The other way round it would pay 240.
    Credit(LevelReward);
    LevelReward *= 2;
    SetTextValue(LevelFailReward, LevelReward);
}

// --- Odds and ends

void UiManager::PlayBtnClickSound() {
    SoundManager::Instance->PlayUISounds(uiSound::button, HapticsType::HapticsShort);
}

void UiManager::UpdateCash() {
    constexpr double kFortune = 1'111'111'111'000;
    Credit(kFortune);
    // Puts the cards back to coins and redraws their prices against the new balance.
    ResetUpgradeButtons();
}

// Without a touch the answer is false, wherever the pointer was last.
bool UiManager::IsPointerOverUIObject() { return Input::HasTouch() && Ui::HitTest(Input::PointerPosition()); }
