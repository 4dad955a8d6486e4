/*
 * Builds the menu as one group, switched off at first, and binds its controls to UiManager. The
 * start area goes in before the cards and the corner entries, because it reaches up under the
 * settings and shop buttons. AddMenu also sets ui.Menu, which AddOfferButtons needs as the parent
 * of its column.
 */
#include "content/screens/Menu.h"

#include "content/art/Icons.h"
#include "content/screens/UpgradeCard.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "presentation/hud/UiManager.h"
#include "presentation/hud/UpgradeButton.h"

using namespace Widgets;

namespace {

constexpr float kCardsBottom = 100;
constexpr float kCardsTop = kCardsBottom + kUpgradeCardSize.y;
constexpr float kCardPitch = kUpgradeCardSize.x + 18;

// It starts on the press, so the same touch goes on to steer.
void AddStartControl(Node& menu, UiManager& ui) {
    Button& start = AddTouchArea(menu, "LevelStart", Place::Inside(0, kCardsTop + 20, 0, 0));
    start.onPress.Bind(ui, &UiManager::LevelStart);

    // On the road just ahead of the squad, which keeps its distance from the middle on every screen.
    Node& hint = AddGroup(menu, "Hint", Place::Middle({0, -70}, {800, 300}));
    UiMotions::Add(AddLabel(hint, "Prompt", Place::Middle({0, 100}, {800, 110}), "Drag to start", 92).GetNode(),
                   UiMotions::Breathe());
    AddIcon(hint, Art::kDragTrack, Place::Middle({0, 0}, Art::kDragTrack.size));
    UiMotions::Add(AddIcon(hint, Art::kHand, Place::Middle({14, -62}, Art::kHand.size)).GetNode(), UiMotions::Swipe());
}

void AddUpgrades(Node& menu, UiManager& ui) {
    for (const UpgradeType type : {UpgradeType::FireRate, UpgradeType::Damage, UpgradeType::Revenue}) {
        // The type's number picks the column: 0 goes one pitch to the left, 1 to the middle and 2
        // to the right. The pitch is a card's width plus a gap of 18. The y is halfway between the
        // cards' lower and upper edges, since positions are centres.
        const Vec2 position{(float(type) - 1) * kCardPitch, (kCardsBottom + kCardsTop) / 2};
        ui.upgradeButtons.emplace_back(
            AddUpgradeCard(menu, type, Place::At(Anchor::kBottom, position, kUpgradeCardSize)));
    }
}

void AddEntries(Node& menu, UiManager& ui) {
    AddIconButton(menu, "OnClickSettingBtn", kCornerButton, Hue::Blue, Art::kGear)
        .onClick.Bind(ui, &UiManager::OnClickSettingBtn);

    // Margin plus half the size gives the entry's centre, and the -1 turns y downwards from the
    // top left corner.
    const Vec2 centre = (kMenuEntryMargin + kMenuEntrySize / 2.0f) * Vec2(1, -1);
    const MenuEntry shop = AddMenuEntry(menu, "OnClickShopBtn", Place::At(Anchor::kTopLeft, centre, kMenuEntrySize),
                                        Hue::Green, Art::kCart, "Caption");
    shop.button.onClick.Bind(ui, &UiManager::OnClickShopBtn);
    shop.caption.SetText("Shop");
}

}  // namespace

void AddMenu(Node& canvas, UiManager& ui) {
    Node& menu = AddGroup(canvas, "Menu");
    menu.SetActive(false);
    ui.Menu = menu;

    AddStartControl(menu, ui);
    AddUpgrades(menu, ui);
    AddEntries(menu, ui);
}
