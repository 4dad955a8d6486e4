/*
 * Builds the canvases of the game scene and fills in one UiManager along the way. The manager is
 * created first because the parts added afterwards store their objects in it, and some read what
 * earlier parts stored. The order of the calls therefore decides both what is drawn on top and
 * what is already available.
 */
#include "content/screens/GameScreens.h"

#include "content/data/InterfaceSettings.h"
#include "content/scenes/ExecutionOrder.h"
#include "content/scenes/SortOrder.h"
#include "content/screens/CoinFlight.h"
#include "content/screens/Hud.h"
#include "content/screens/Menu.h"
#include "content/screens/Offers.h"
#include "content/screens/Results.h"
#include "content/screens/Settings.h"
#include "content/screens/Shop.h"
#include "content/screens/kit/Widgets.h"
#include "presentation/effects/TransitionScreen.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"

using namespace Widgets;

namespace {

TransitionScreen& BuildTransition() {
    // A canvas of its own at 100 keeps the curtain above the timed screens at 80 and the game's
    // screens at 0.
    Node& canvas = CreateCanvas("Transition", SortOrder::kTransition);
    Image& curtain = AddSurface(canvas, "transitionScreen", Place::Whole(), nullptr, Palette::kBlue.dark);

    auto& transition = curtain.GetNode().Add<TransitionScreen>();
    transition.executionOrder = ExecutionOrder::kInterface;
    transition.image = curtain;
    transition.rectTransform = RectOf(curtain.GetNode());
    return transition;
}

}  // namespace

UiManager& BuildGameScreens(const InterfaceSettings& settings) {
    Node& canvas = CreateCanvas("Screens");
    auto& ui = canvas.Add<UiManager>();
    ui.executionOrder = ExecutionOrder::kInterface;
    ui.privacyPolicyUrl = settings.privacyUrl;
    ui.iapPackManager = canvas.Add<IapPackManager>();
    ui.iapPackManager->executionOrder = ExecutionOrder::kInterface;
    ui.transitionScreen = BuildTransition();

    // From back to front. Each part hands the manager its objects.
    AddRunHud(canvas, ui);
    AddPausePanel(canvas, ui);
    AddSettingsPanel(canvas, ui);
    AddFailPanel(canvas, ui);
    AddWinPanel(canvas, ui);
    AddOfferPanels(canvas, ui);
    AddLevelTitle(canvas, ui);
    AddMenu(canvas, ui);
    // Receives no canvas, only the manager, so it has to find its places through what earlier
    // parts have registered there.
    AddOfferButtons(ui);
    AddSpendLabels(canvas, ui);
    AddShop(canvas, ui);
    AddWallet(canvas, ui);
    // Must follow the wallet, whose coin label it takes as the end of the flight.
    AddCoinFlight(canvas, ui);
    AddRewardPopup(canvas, ui);
    return ui;
}
