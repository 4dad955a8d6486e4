#include "content/screens/GameScreens.h"

#include "content/data/InterfaceSettings.h"
#include "content/scenes/ExecutionOrder.h"
#include "content/screens/Widgets.h"
#include "presentation/effects/TransitionScreen.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPackManager.h"

using namespace Widgets;

namespace {

// Over every other canvas.
constexpr int kTransitionSortOrder = 100;

TransitionScreen& BuildTransition() {
    Node& canvas = CreateCanvas("Transition", kTransitionSortOrder);
    Image& curtain = AddImage(canvas, "transitionScreen", Place::Whole(), nullptr, Palette::kBlue.dark);
    curtain.takesPointer = true;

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

    for (const auto add : {AddRunHud, AddPausePanel, AddSettingsPanel, AddFailPanel, AddWinPanel, AddOfferPanels, AddLevelTitle, AddMenu, AddOfferButtons, AddSpendLabels, AddShop, AddWallet, AddCoinFlight, AddRewardPopup}) {
        add(canvas, ui);
    }
    return ui;
}
