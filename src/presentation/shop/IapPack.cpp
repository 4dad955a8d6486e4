/*
 * Shows one pack's panel and drives its countdown through an optional DurationHandler. Open either
 * shows the panel, starting the countdown if it has not begun, or turns back to the menu when the
 * offer is over. The manager calls UpdateTimer to refresh the labels.
 */
#include "presentation/shop/IapPack.h"

#include "game/data/Enums.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Label.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"
#include "presentation/shop/ShopPanel.h"

void IapPack::SetDuration(DurationHandler handler) { durationHandler = std::move(handler); }

bool IapPack::IsTimed() const { return MyType != PackType::RemoveAds; }

void IapPack::Open() {
    if (!IsTimed()) {
        SetActive(true);
        return;
    }
    // A timed pack without a handler is treated like an expired one. The manager has already
    // swapped the menu for the offers' holder, so PackExpiers must swap it back.
    if (!durationHandler || IsExpired()) {
        PackExpiers();
        return;
    }
    SetActive(true);
    LogOpened();
    // A countdown that is already running keeps its start; stamping it again would give the player
    // the full time anew.
    if (IsTimerStarted()) return;
    durationHandler->OnStartTime();
    durationHandler->OnStartUp();
}

void IapPack::PackExpiers() {
    LogExpired();
    UiManager::Instance->iapPackManager->ActiveMainPanel(false);
}

void IapPack::UpdateTimer() {
    if (!durationHandler || IsExpired()) return;
    ShortText text = durationHandler->UpDateTime();
    // The handler returns an empty text at expiry, so zeros are put in its place. This happens
    // once, because the next call returns at the top.
    if (IsExpired()) {
        LogExpired();
        text = "00:00:00";
    }
    for (const Ref<Label>& label : TimerText) label->SetText(text);
}

void IapPack::OnClickBuy() {
    UiManager::Instance->PlayBtnClickSound();
    UiManager::Instance->shopPanel->GrantPack(MyType);
}

void IapPack::LogOpened() const {
    const Node& panel = GetNode();
    const Node* parent = panel.Parent();
    Log::Info("Pack {} activeSelf:{} activeInHierarchy:{} parent:{} parentActive:{}", EnumName(MyType),
              Log::BoolText(panel.ActiveSelf()), Log::BoolText(panel.ActiveInHierarchy()), parent ? parent->Name() : "",
              parent ? Log::BoolText(parent->ActiveInHierarchy()) : "");
}

void IapPack::LogExpired() const { Log::Info("Pack {} is expired", EnumName(MyType)); }
