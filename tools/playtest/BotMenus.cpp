/*
 * Finds the bot's way about between runs by tapping controls by name, with the upgrade cards read
 * directly for their prices. ReturnToMenu makes at most one tap at each glance until only the
 * start button is left to find. BuyUpgrades chooses a card, taps it and chooses afresh, and falls
 * back on ReturnToMenu when the card cannot be reached. Both loops are bounded and end in a
 * PlaytestFailure.
 */
#include "playtest/BotMenus.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "playtest/Playtest.h"
#include "presentation/hud/UiManager.h"
#include "presentation/hud/UpgradeButton.h"

namespace {

// 1800 glances of 0.1 s make 180 s on the phone's clock, besides the two frames that each tap
// takes.
constexpr double kGlanceSeconds = 0.1;
constexpr int kMostGlances = 1800;
// More than all three upgrades have levels.
constexpr int kMostPurchases = 200;

// The controls that lead toward the menu, those that lie on top first.
constexpr std::string_view kWaysBack[] = {"CloseAd",           "AcceptConsent",           "EnableHandlerPanel.false",
                                          "PanelToggle.false", "OnClickCloseRewardPanel", "OnClickConsent",
                                          "CloseAllPacks",     "OnClickBackShopBtn",      "OnClickSettingBackBtn",
                                          "OnClickNextBtn",    "OnClickHomeBtn",          "OnClickPauseBtn"};

// At once and without insisting: the control may be on its way out.
bool TapIfReachable(Playtest& game, std::string_view control) {
    const std::optional<Vec2> point = game.Locate(control);
    if (!point) return false;
    game.Press(*point);
    game.Step();
    game.Release();
    game.Step();
    return true;
}

bool StepBack(Playtest& game) {
    // any_of stops at the first control that took the tap, so the order of the list decides which
    // one it is.
    return std::ranges::any_of(kWaysBack, [&](std::string_view control) { return TapIfReachable(game, control); });
}

// "12.35K" is 12350.
double AmountOn(const Label& label) {
    constexpr std::string_view kSuffixes[] = {"", "K", "M", "B", "T", "Q", "Z", "AA", "AB", "AC", "AD", "AE", "AF"};
    const std::string_view text = label.Text();
    // In "12.35K" the last digit is at index 4, so digits is 5 and the rest is "K", at index 1 of
    // the suffixes: 12.35 times 1000 once.
    const std::size_t digits = text.find_last_of("0123456789") + 1;
    const auto thousands = std::ranges::find(kSuffixes, text.substr(digits)) - std::begin(kSuffixes);
    return NumberText::ParseEitherSeparator(text.substr(0, digits)).value_or(0) * std::pow(1000, thousands);
}

const UpgradeButton* CheapestAffordableCard() {
    const UpgradeButton* cheapest = nullptr;
    for (const Ref<UpgradeButton>& card : UiManager::Instance->upgradeButtons) {
        const bool takesCoins = !card->BlackLayer->GetNode().ActiveSelf() && !card->NoCoin->GetNode().ActiveSelf();
        // On equal prices the earlier card stays.
        if (takesCoins && (!cheapest || AmountOn(*card->PriceTxt) < AmountOn(*cheapest->PriceTxt))) {
            cheapest = card.Get();
        }
    }
    return cheapest;
}

}  // namespace

void ReturnToMenu(Playtest& game) {
    game.Release();
    // An offer opens just as the menu is revealed, so the menu counts only once it has stayed.
    bool wasAtMenu = false;
    for (int glance = 0; glance < kMostGlances; ++glance) {
        const bool isAtMenu = !StepBack(game) && game.Locate("LevelStart");
        // The exchange hands back the answer of the glance before, so it takes two in a row, and a
        // tap in between starts the count again.
        if (std::exchange(wasAtMenu, isAtMenu) && isAtMenu) return;
        game.Wait(kGlanceSeconds);
    }
    throw PlaytestFailure("the bot found no way to the menu");
}

void BuyUpgrades(Playtest& game) {
    for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
        const UpgradeButton* card = CheapestAffordableCard();
        if (!card) return;
        // A failed tap uses up one of the tries too, so a card that stays out of reach cannot hold
        // the loop for ever.
        if (!TapIfReachable(game, fmt::format("OnPressButton.{}", EnumName(card->upgradeType)))) ReturnToMenu(game);
    }
    throw PlaytestFailure("the bot cannot buy an upgrade that it can afford");
}
