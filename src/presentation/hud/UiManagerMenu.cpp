/*
 * Runs the menu's settings, shop and offers. SetUpSettings reads the saved switches at each level
 * set-up, draws their widgets and binds the clicks. A click comes back to one of the toggle
 * methods here, which saves the new state and then redraws all widgets of that kind, so that
 * copies on different panels agree. The shop and the settings take the menu's place through
 * LeaveMenuFor and give it back through ReturnToMenuFrom.
 */
#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/render/Atmosphere.h"
#include "platform/ui/Label.h"
#include "presentation/hud/QuailtyToggle.h"
#include "presentation/hud/Toggle.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"
#include "presentation/shop/ShopPanel.h"
#include "presentation/sound/SoundManager.h"

namespace {

struct FogDistances {
    float startInSD, startInHD, end;
};

// A quality chosen in the settings keeps its own distances until the next level is set up.
constexpr FogDistances kFogAtSetUp{33, 20.65f, 47};
constexpr FogDistances kFogFromSettings{37, 20.65f, 44};

void ApplyFog(const FogDistances& fog, bool isSD) {
    Atmosphere::Current().fogStartDistance = isSD ? fog.startInSD : fog.startInHD;
    Atmosphere::Current().fogEndDistance = fog.end;
}

// A template, so that it serves Toggle and QuailtyToggle alike: a widget needs only SetToggle, and
// init as well for ShowAndBind.
template <class Widget>
void Show(const std::vector<Ref<Widget>>& widgets, bool isOn) {
    for (const Ref<Widget>& widget : widgets) widget->SetToggle(isOn);
}

template <class Widget>
void ShowAndBind(const std::vector<Ref<Widget>>& widgets, bool isOn) {
    Show(widgets, isOn);
    for (const Ref<Widget>& widget : widgets) widget->init();
}

}  // namespace

// --- Settings

void UiManager::SetUpSettings() {
    ShowAndBind(soundToggle, Prefs_Manager::SoundEnabled());
    ShowAndBind(MusicToggle, Prefs_Manager::MusicEnabled());
    ShowAndBind(vibrationToggle, Prefs_Manager::VibrationEnabled());
    const bool isSD = Prefs_Manager::QualityIsSD();
    ApplyFog(kFogAtSetUp, isSD);
    ShowAndBind(SdQuailtyToggle, isSD);
    // The HD widgets take the opposite state, so exactly one of the two qualities shows as chosen.
    ShowAndBind(HdQuailtyToggle, !isSD);
}

void UiManager::OnClickSettingBtn() { LeaveMenuFor(*Setting); }

void UiManager::OnClickSettingBackBtn() { ReturnToMenuFrom(*Setting); }

// The click comes after the switch, so it is heard only when sound has just come on.
void UiManager::ToggleSound(bool isOn) {
    Prefs_Manager::SetSoundEnabled(!isOn);
    PlayBtnClickSound();
    Show(soundToggle, !isOn);
}

void UiManager::ToggleMusic(bool isOn) {
    Prefs_Manager::SetMusicEnabled(!isOn);
    PlayBtnClickSound();
    SoundManager::Instance->BgMusic(!isOn);
    Show(MusicToggle, !isOn);
}

void UiManager::ToggleVibration(bool isOn) {
    Prefs_Manager::SetVibrationEnabled(!isOn);
    PlayBtnClickSound();
    Show(vibrationToggle, !isOn);
}

// The first argument is ignored and isSD alone decides, so unlike the other switches this one sets
// a state instead of flipping it. Choosing the quality already in use keeps it.
void UiManager::SetQuailtyToggle(bool, bool isSD) {
    Prefs_Manager::SetQualityIsSD(isSD);
    ApplyFog(kFogFromSettings, isSD);
    Show(SdQuailtyToggle, isSD);
    Show(HdQuailtyToggle, !isSD);
    PlayBtnClickSound();
}

void UiManager::OnCLickPrivacyPolicy() { Application::OpenUrl(privacyPolicyUrl); }

// --- The shop and the offers

void UiManager::OnClickShopBtn() { LeaveMenuFor(*Shop); }

void UiManager::OnClickBackShopBtn() { ReturnToMenuFrom(*Shop); }

void UiManager::OnClickStarterPackShop() {
    ChoosePack(PackType::StarterPack, iapPackManager->AllowToActiveStartpack());
}

void UiManager::OnClickRemoveAdsShop() { ChoosePack(PackType::RemoveAds, iapPackManager->IsAllowToShowIap); }

void UiManager::OnClickBumperPackShop() { ChoosePack(PackType::BumperPack, iapPackManager->AllowToActiveBumperPack()); }

// With the offer on, the shop closes and the pack opens in its own window. Otherwise the shop
// stays open and its panel is asked to grant the pack.
void UiManager::ChoosePack(PackType pack, bool offerIsOn) {
    PlayBtnClickSound();
    if (offerIsOn) {
        Shop->SetActive(false);
        iapPackManager->OpenPack(pack);
    } else {
        shopPanel->GrantPack(pack);
    }
}

void UiManager::OnClickiapPopUPBackBtn() {
    PlayBtnClickSound();
    iapPackManager->ActiveMainPanel(false);
    HideDeductors();
}

// --- To and from the menu

void UiManager::LeaveMenuFor(Node& panel) {
    PlayBtnClickSound();
    Menu->SetActive(false);
    panel.SetActive(true);
}

void UiManager::ReturnToMenuFrom(Node& panel) {
    PlayBtnClickSound();
    panel.SetActive(false);
    Menu->SetActive(true);
    HideDeductors();
}

// Keeps an old spend from staying on show once a panel has closed. The next spend switches its
// label on again.
void UiManager::HideDeductors() {
    coinsDeductor->SetActive(false);
    diamondsDeductor->SetActive(false);
}
