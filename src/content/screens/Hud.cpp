/*
 * Builds the level title, the run's bar and earnings, the wallet and the spend labels as nodes
 * under the canvas, and stores references to them in UiManager, the one object these functions
 * share. Nothing here updates a number: labels start as "0", "0%" or empty, and the stored
 * references are there for changing them later. The run's group and the spend labels start
 * switched off.
 */
#include "content/screens/Hud.h"

#include "content/art/Icons.h"
#include "content/art/LevelIcons.h"
#include "content/art/Treasure.h"
#include "content/screens/kit/Followers.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "presentation/hud/UiManager.h"

using namespace Widgets;

namespace {

constexpr Vec2 kCounterSize{262, 72};
constexpr Vec2 kProgressPosition{0, -272};

void AddProgress(Node& hud, UiManager& ui) {
    constexpr Vec2 kSize{UiManager::kProgressTravel, 42};
    // The length comes from the manager's kProgressTravel, so change it there and not here.
    ui.LevelProgressFillBar =
        AddBar(hud, "LevelProgressFillBar", Anchor::kTop, kProgressPosition, kSize, Palette::kGreen.light);
    ui.levelPercText = AddLabel(hud, "levelPercText", Place::At(Anchor::kTop, kProgressPosition, {200, 50}), "0%", 38);

    // The goal is centred 34 units past the bar's right end. The icons share that one place, and
    // levelIcon is filled in the order of Art::LevelIcon.
    const Place goal = Place::At(Anchor::kTop, kProgressPosition + Vec2(kSize.x / 2 + 34, -8), {112, 112});
    for (int i = 0; i < kLevelIconCount; ++i) {
        ui.levelIcon.emplace_back(AddImage(hud, "levelIcon", goal, &Art::LevelIcon(i)).GetNode());
    }
}

void AddLevelReward(Node& hud, UiManager& ui) {
    Node& reward = AddGroup(hud, "Earned", Place::At(Anchor::kTopLeft, {150, -272}, {240, 60}));
    Image& coin = AddIcon(reward, Art::kCoin, Place::At(Anchor::kLeft, {30, 0}, {60, 60}));
    Label& amount = AddLabel(reward, "LevelRewardText", Place::Inside(68, 0, 0, 0), "", 44, Palette::kGold.body);
    amount.style.align = TextStyle::Align::Left;
    ui.LevelRewardText = amount;
    // The amount starts empty, so the coin is tied to it and no lone icon shows before there is
    // something to count.
    Followers::ShowWithText(reward, coin.GetNode(), amount);
}

Label& AddCounter(Node& wallet, const char* name, const Sprite& icon, float drop) {
    // Positions are centres: -262 / 2 - 24 = -155 leaves 24 units between the counter and the
    // screen's right edge.
    const Place place = Place::At(Anchor::kTopRight, {-kCounterSize.x / 2 - 24, -drop}, kCounterSize);
    Node& counter = AddTag(wallet, "Counter", place);
    AddIcon(counter, icon, Place::At(Anchor::kLeft, {16, 0}, {90, 90}));
    return AddLabel(counter, name, Place::Inside(68, 0, 22, 0), "0", 48);
}

// Below the counters, and clear of the offers' buttons.
Label& AddSpendLabel(Node& canvas, const char* name, const Sprite& icon, float drop) {
    // A group without size marks the spot, and the label moves relative to it. The icon is a child
    // of the label, so it shows, hides and moves with it.
    Node& spot = AddGroup(canvas, "Spend", Place::At(Anchor::kTopRight, {-370, -drop}, {0, 0}));
    Label& label = AddLabel(spot, name, Place::Middle({0, 0}, {220, 60}), "", 56, Color::Hex(0xFFB0A6));
    label.style.align = TextStyle::Align::Right;
    AddIcon(label.GetNode(), icon, Place::At(Anchor::kRight, {34, 0}, {56, 56}));
    UiMotions::Add(label.GetNode(), UiMotions::Spend());
    label.SetActive(false);
    return label;
}

}  // namespace

void AddLevelTitle(Node& canvas, UiManager& ui) {
    ui.LevelTxt = AddLabel(canvas, "LevelTxt", Place::Top(84, {420, 100}), "", 88);
    ui.levelName = AddLabel(canvas, "levelName", Place::Top(168, {420, 60}), "", 46);
}

void AddRunHud(Node& canvas, UiManager& ui) {
    Node& hud = AddGroup(canvas, "GamePlay");
    hud.SetActive(false);
    ui.GamePlay = hud;

    ui.pauseBtn = AddGroup(hud, "pauseBtn", kCornerButton);
    AddIconButton(*ui.pauseBtn, "OnClickPauseBtn", Place::Whole(), Hue::Blue, Art::kPause)
        .onClick.Bind(ui, &UiManager::OnClickPauseBtn);
    AddProgress(hud, ui);
    AddLevelReward(hud, ui);
}

void AddWallet(Node& canvas, UiManager& ui) {
    Node& wallet = AddGroup(canvas, "Wallet");
    // Centres 92 apart and counters 72 high leave a gap of 20. The lower counter ends at 200, and
    // the first spend label begins at 250 - 30 = 220.
    ui.CoinText = {AddCounter(wallet, "CoinText", Art::kCoin, 72)};
    ui.DiamondText = {AddCounter(wallet, "DiamondText", Art::kDiamond, 164)};
}

void AddSpendLabels(Node& canvas, UiManager& ui) {
    ui.coinsDeductor = AddSpendLabel(canvas, "coinsDeductor", Art::kCoin, 250);
    ui.diamondsDeductor = AddSpendLabel(canvas, "diamondsDeductor", Art::kDiamond, 316);
}
