#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/ShortText.h"
#include "presentation/hud/UpgradeType.h"

class Animator;
class CoinsGenerator;
class IapPackManager;
class Label;
class QuailtyToggle;
class ShopPanel;
class Toggle;
class TransitionScreen;
class UiRect;
class UpgradeButton;
class WorldLabel;
enum class HurdleType;
enum class PackType;
struct LevelDetail;

// The screen manager of the game scene: the menu, the run's HUD and every panel, and the flows that lead between them.
// It must start before the first level is spawned.
class UiManager final : public Component {
public:
    static inline Ref<UiManager> Instance;

    // How far the progress bar's fill travels from empty to full.
    static constexpr float kProgressTravel = 500;
    // From a win to the transition that leads to the next level.
    static constexpr float kWinPanelSeconds = 3;

    void Start() override;
    void OnAppPause(bool paused) override;
    void OnDisable() override;

    // --- From level to level (UiManager.cpp)

    // Ends every level set-up.
    void Initialized_Game(bool PlayTrasition);
    void DeActiveAll_Panels();
    void TransitionIn(std::function<void()> callback);
    void TransitionOut();
    void CheckForIapPop();
    void LevelStart();
    void OnClickPauseBtn();
    void OnClickResumeBtn();
    void OnClickHomeBtn();
    void SpawnLevel();

    void LevelWin();
    void PlayWinAnimation();
    void ChangeTextValue();
    void WinNextButton();
    void OnClickWin2XBtn();

    Routine LevelFail();
    void OnClickNextBtn();
    void OnClick2XBtn();
    void RewardNext();

    void AiKill(HurdleType hurdleType);
    void PlayBtnClickSound();

    // --- The menu's panels (UiManagerMenu.cpp)

    void OnClickSettingBtn();
    void OnClickSettingBackBtn();
    // Each takes the state that the switch is in, and flips it.
    void ToggleSound(bool isOn);
    void ToggleMusic(bool isOn);
    void ToggleVibration(bool isOn);
    void SetQuailtyToggle(bool isOn, bool isSD);
    void OnCLickPrivacyPolicy();

    void OnClickShopBtn();
    void OnClickBackShopBtn();
    void OnClickStarterPackShop();
    void OnClickRemoveAdsShop();
    void OnClickBumperPackShop();
    void OnClickiapPopUPBackBtn();

    // --- Counters (UiManagerCounters.cpp). None of these allocates, and a missing label is left alone.

    // "12.35K", or as a level reward "+19.5".
    static void SetTextValue(const Ref<Label>& Txt, double value, bool isLevelReward = false);
    // As a factor: "x2".
    static void SetTextValue(const Ref<Label>& Txt, double value, int IsWintext);
    static void SetTextValue(const Ref<WorldLabel>& Txt, double value);
    // Whole up to 9999, then two decimals and a suffix.
    static ShortText PlainText(double value);

    void UpdateCoinUI();
    void UpdateDiamondUI();
    void updateLevelReward(double Value);
    void OnDeductCoins(double value);
    void OnDeductDiamonds(int amount);
    void ShowNotEnoughCoins(UpgradeType upgradeType);
    void UpdateFill(float f);
    void DeActivePauseBtn(bool value = false);
    void SetLevelDetails(const LevelDetail& data);

    // --- Nothing in the game calls these.

    void UpdateCoinUI(UpgradeType upgradeType, bool NotEnoughCoins);
    // The developer's command "AdCoins": more coins than anyone can spend.
    void UpdateCash();
    static bool IsPointerOverUIObject();

    // In UpgradeType order.
    std::vector<Ref<UpgradeButton>> upgradeButtons;
    Ref<ShopPanel> shopPanel;
    Ref<IapPackManager> iapPackManager;
    Ref<TransitionScreen> transitionScreen;
    Ref<Node> WinPanel, FailPanel, Shop, GamePlay, pause, Setting, Menu;
    // The fail panel's buttons.
    Ref<Node> failpanelHolder;
    Ref<Node> pauseBtn;
    Ref<Label> levelName, levelPercText;
    std::vector<Ref<Node>> levelIcon;
    Ref<UiRect> LevelProgressFillBar;
    std::vector<Ref<Toggle>> soundToggle, MusicToggle, vibrationToggle;
    std::vector<Ref<QuailtyToggle>> SdQuailtyToggle, HdQuailtyToggle;
    std::vector<Ref<Label>> CoinText, DiamondText;
    Ref<Label> LevelRewardText, LevelFailReward, WinRevenueText, LevelTxt;
    Ref<Animator> WinPanelAnim;
    Ref<CoinsGenerator> coinsGenerator;
    // Each plays its animation whenever its node is switched on.
    Ref<Label> coinsDeductor, diamondsDeductor;
    std::string privacyPolicyUrl;

    // The coins earned in this level.
    double LevelReward = 0;
    // The revenue factor on the win panel.
    double WinReward = 0;
    // The starter offer is to open at the next offer check.
    bool AllowToShowPack = false;
    bool IsFailPanelActive = false;
    int FailCounter = 0;
    // An upgrade button has been switched to diamonds in this level.
    bool NoCoinsActive = false;

private:
    static constexpr std::array<std::string_view, 12> postfixes{"K",  "M",  "B",  "T",  "Q",  "Z",
                                                                "AA", "AB", "AC", "AD", "AE", "AF"};
    static inline PerLaunch<int> postfixIndex{-1};

    static ShortText Abbreviated(double value);

    void LeaveLevel();
    void OfferDoubleReward(void (UiManager::*afterwards)());
    void DoubleLevelReward();
    void FlyCoins();
    void CountFailTowardOffer();

    void SetUpSettings();
    void ChoosePack(PackType pack, bool offerIsOn);
    void LeaveMenuFor(Node& panel);
    void ReturnToMenuFrom(Node& panel);
    void HideDeductors();

    void ClearLevelReward();
    void ResetUpgradeButtons();
    void RefreshUpgradeButtons();

    // What comes late, such as an advertisement's result, asks whether the player has moved on from its level.
    bool HasLeft(int level) const { return isLeaving || level != setUpCount; }

    int setUpCount = 0;
    bool isLeaving = false;
};
