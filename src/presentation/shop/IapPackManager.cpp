/*
 * Decides which pack offers the player may see and keeps their menu buttons and countdowns up to
 * date. Start prepares the handlers and asks for the A/B test; OnAbTestFetched stores the record,
 * sets the lengths and loads the saved starts. Update then refreshes the countdowns about once a
 * second. IsAllowToShowIap gates both the refresh and OpenPack, and panels and buttons are matched
 * by index, so both lists must keep the same order.
 */
#include "presentation/shop/IapPackManager.h"

#include <algorithm>

#include "ab_testing/AbTestListener.h"
#include "ab_testing/AbTestManager.h"
#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/QB_Extensions.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflection/EnumNames.h"
#include "presentation/hud/UiManager.h"
#include "presentation/loading/SplashLoading.h"
#include "presentation/shop/IapPack.h"

using namespace KV::AbTesting;

namespace {
constexpr int kStarterPack = 0;
constexpr int kBumperPack = 1;
constexpr float kRefreshSeconds = 1;
}  // namespace

// The order matters: SetPackDurations skips a pack that has no handler, so the handlers come
// before the test values, and the listener is bound before they are asked for. Until they arrive
// IsAllowToShowIap is false, which keeps the buttons hidden.
void IapPackManager::Start() {
    ActiveButtonOnHud();
    CreatePacksDurations();
    AbTestListener::OnAbTestFetched->Bind(*this, &IapPackManager::OnAbTestFetched);
    if (AbTestManager::Instance) AbTestManager::Instance->GetSingleTestVAlues(AbTestType::Iap_Packs_Test);
}

void IapPackManager::Update() {
    if (!IsAllowToShowIap) return;
    timer += Time::Delta();
    if (timer < kRefreshSeconds) return;
    // The overshoot is dropped, not carried over: a refresh at 1.03 s is followed by another full
    // second of waiting.
    timer = 0;
    RefreshCountdowns();
}

// An offer that runs out here shows its zeros, and loses its button at the next refresh.
void IapPackManager::RefreshCountdowns() {
    for (std::size_t i = 0; i < iapPacks.size(); ++i) {
        IapPack& pack = *iapPacks[i];
        // Read before UpdateTimer, which may mark the offer expired. Read afterwards, it would
        // take the button away in the same pass.
        const bool isRunning = pack.IsTimerActive();
        if (isRunning) pack.UpdateTimer();
        iapPackBtns[i]->SetActive(isRunning || !pack.IsTimed());
    }
}

void IapPackManager::CreatePacksDurations() {
    for (const Ref<IapPack>& pack : iapPacks) {
        // The enum's name is part of the save key, so renaming a PackType entry would lose the
        // start of a countdown already running.
        if (pack->IsTimed()) pack->SetDuration(DurationHandler("Iap_" + std::string(EnumName(pack->MyType))));
    }
}

void IapPackManager::OnAbTestFetched(AbTestType type, const TestJsonBase& test) {
    if (type != AbTestType::Iap_Packs_Test) return;
    const auto* record = dynamic_cast<const IapPackAbTestJson*>(&test);
    // Without a record, the availability checks for both timed packs answer false.
    if (!record) {
        iapPackTest.reset();
        return;
    }
    // Kept as a copy, so later checks don't depend on the listener's argument staying alive.
    iapPackTest = *record;

    // Every pack removes advertisements, so a player who has none is offered nothing.
    IsAllowToShowIap = record->showIapPacks && !QB_Extensions::AdsRemoved();
    if (IsAllowToShowIap) {
        for (const Ref<IapPack>& pack : iapPacks) {
            if (pack->MyType == PackType::StarterPack) pack->timerDurationHours = record->starterPackDurationHours;
            if (pack->MyType == PackType::BumperPack) pack->timerDurationHours = record->bumperPackDurationHours;
        }
        // Must come after the lengths are set above and before the buttons are refreshed below,
        // which depend on the starts loaded here.
        SetPackDurations();
    }
    ActiveButtonOnHud();
}

void IapPackManager::SetPackDurations() {
    for (const Ref<IapPack>& pack : iapPacks) {
        if (!pack->durationHandler) continue;
        // Set before OnStartUp, which checks for expiry at once: with a length still at 0, an
        // offer begun an hour ago would count as run out.
        pack->durationHandler->durationHours = pack->timerDurationHours;
        pack->durationHandler->OnStartUp();
    }
}

void IapPackManager::ActiveButtonOnHud() {
    for (std::size_t i = 0; i < iapPacks.size(); ++i) iapPackBtns[i]->SetActive(IsOnOffer(iapPacks[i]->MyType));
}

bool IapPackManager::IsOnOffer(PackType packType) const {
    switch (packType) {
        case PackType::StarterPack: return AllowToActiveStartpack();
        case PackType::BumperPack: return AllowToActiveBumperPack();
        case PackType::RemoveAds: return IsAllowToShowIap;
    }
    return false;
}

// A show level or a duration of 0 in the test switches the starter offer off. A countdown that has
// not begun still passes, since a pack is expired only after its handler says so.
bool IapPackManager::IsStarterPackAvailable() const {
    return iapPackTest && IsAllowToShowIap && iapPackTest->starterPackShowLevel >= 1 &&
           iapPackTest->starterPackDurationHours > 0 && !iapPacks[kStarterPack]->IsExpired();
}

bool IapPackManager::AllowToActiveStartpack() const {
    return IsStarterPackAvailable() && iapPacks[kStarterPack]->IsTimerStarted();
}

bool IapPackManager::AllowToActiveBumperPack() const {
    return iapPackTest && IsAllowToShowIap && iapPackTest->bumperPackSessionCount >= 1 &&
           iapPackTest->bumperPackDurationHours > 0 && iapPacks[kBumperPack]->IsTimerActive();
}

bool IapPackManager::ShowOnFail() const {
    return iapPackTest && iapPackTest->showStarterPackOnFail && AllowToActiveStartpack();
}

void IapPackManager::OpenPack(PackType packType) {
    if (!IsAllowToShowIap) return;
    // Closed first, so that no two packs' panels are open together.
    CloseAllPanels();
    const auto found = std::ranges::find(iapPacks, packType, [](const Ref<IapPack>& pack) { return pack->MyType; });
    if (found == iapPacks.end()) return;
    IapPack& pack = **found;
    if (pack.IsExpired()) return;

    // A full timer makes the next Update refresh at once, so the labels don't show old text for up
    // to a second.
    if (pack.IsTimed()) timer = kRefreshSeconds;
    // The holder is shown before Open, because Open may find the offer over and switch back to the
    // menu; the other way round, an empty holder would stay up.
    ActiveMainPanel(true);
    pack.Open();
}

void IapPackManager::ActiveStarterPack() {
    if (!iapPackTest || iapPackTest->starterPackShowLevel <= 0) return;
    // The level itself is enough: a show level of 3 opens the offer from level 3 on.
    if (Prefs_Manager::UserLevel() >= iapPackTest->starterPackShowLevel) OpenPack(PackType::StarterPack);
}

void IapPackManager::ActiveBumperPack() {
    if (!iapPackTest || iapPackTest->bumperPackSessionCount <= 0) return;
    // Unlike the starter's level, the count must be exceeded: with a setting of 3 the offer first
    // opens at a session count of 4.
    if (Prefs_Manager::game_sessionCount() <= iapPackTest->bumperPackSessionCount) return;
    OpenPack(PackType::BumperPack);
    // Cleared even if OpenPack returned without showing anything.
    SplashLoading::showIapPopUP = false;
}

void IapPackManager::ActiveMainPanel(bool value) {
    IapPopPanelsHolder->SetActive(value);
    UiManager::Instance->Menu->SetActive(!value);
}

void IapPackManager::CloseAllPanels() {
    for (const Ref<IapPack>& pack : iapPacks) pack->SetActive(false);
}

void IapPackManager::CloseAllPacks() {
    CloseAllPanels();
    ActiveMainPanel(false);
    UiManager::Instance->OnClickiapPopUPBackBtn();
}

void IapPackManager::DeActiveAllPacksAndBtns() {
    // Also stops Update, whose refresh would otherwise switch the remove-ads button back on.
    IsAllowToShowIap = false;
    CloseAllPanels();
    for (const Ref<IapPack>& pack : iapPacks) {
        // This marks the offer in memory alone; the saved start stays as it was.
        if (pack->durationHandler) pack->durationHandler->isExpired = true;
    }
    for (const Ref<Node>& button : iapPackBtns) button->SetActive(false);
    ActiveMainPanel(false);
}
