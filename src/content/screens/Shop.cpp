/*
 * Builds the shop screen and the reward popup around one ShopPanel component. AddShop creates it
 * and stores it in ui.shopPanel, so it must run before AddRewardPopup. A centred stack holds the
 * packs, the thanks card and two rows of diamonds, in that order. Pack buttons call UiManager and
 * diamond buttons call the ShopPanel, while a follower shows the thanks card when the first pack's
 * card is switched off.
 */
#include "content/screens/Shop.h"

#include "content/art/Icons.h"
#include "content/art/Treasure.h"
#include "content/screens/PackLooks.h"
#include "content/screens/kit/Followers.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "platform/ui/StackLayout.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/ShopPanel.h"

using namespace Widgets;

namespace {

constexpr float kHeaderHeight = 224;
// Keeps the entries clear of the developer's button.
constexpr float kFooterHeight = 72;
constexpr float kGap = 22;
constexpr Vec2 kPackSize{984, 248};
// (984 - 22) / 2 = 481, so two cards and the gap between them are as wide as a pack.
constexpr Vec2 kDiamondCardSize{(kPackSize.x - kGap) / 2, 348};
// 417 wide on a card of 481, which leaves 32 at each side. Its centre is 94 up and it is 124 high,
// which leaves 32 below as well.
constexpr Place kDiamondButton = Place::Bottom(94, {kDiamondCardSize.x - 64, 124});

struct PackEntry {
    const char* name;
    void (UiManager::*choose)();
};

// In the order of kPackLooks.
constexpr PackEntry kPackEntries[] = {{"OnClickStarterPackShop", &UiManager::OnClickStarterPackShop},
                                      {"OnClickBumperPackShop", &UiManager::OnClickBumperPackShop},
                                      {"OnClickRemoveAdsShop", &UiManager::OnClickRemoveAdsShop}};

void AddGlowingPicture(Node& card, const Sprite& picture, Vec2 anchor, Vec2 offset, float size, Color glow) {
    // The glow goes in before the picture, to lie behind it, and is 15% larger: a size of 196
    // gives about 225.
    AddImage(card, "Glow", Place::At(anchor, offset, Vec2(size * 1.15f)), &Art::kGlow, glow);
    AddIcon(card, picture, Place::At(anchor, offset, Vec2(size)));
}

Node& AddPack(Node& content, const PackLook& pack, const PackEntry& entry, UiManager& ui) {
    Node& card =
        AddImage(content, "NonConsumeAble", Place::Middle({0, 0}, kPackSize), &Art::ButtonUp(pack.hue)).GetNode();
    AddGlowingPicture(card, *pack.picture, Anchor::kLeft, {130, 8}, 196, kWhite.WithAlpha(0.6f));
    // The -14 centres the texts between the picture, which ends 264 to the left of the card's
    // middle, and the button, which begins 238 to the right of it.
    AddLabel(card, "Title", Place::Middle({-14, 60}, {450, 80}), pack.title, 66).style.align = TextStyle::Align::Left;
    AddPackContents(card, pack, Place::Middle({-14, -36}, {450, 88}));
    AddTextButton(card, entry.name, Place::At(Anchor::kRight, {-142, 6}, {224, 136}), Hue::Green, "Claim")
        .onClick.Bind(ui, entry.choose);
    return card;
}

// Takes the place of the packs once one of them is owned.
Node& AddThanks(Node& content) {
    Node& card = AddImage(content, "Thanks", Place::Middle({0, 0}, kPackSize), &Art::ButtonUp(Hue::Green)).GetNode();
    AddGlowingPicture(card, Art::kNoAds, Anchor::kLeft, {130, 8}, 196, kWhite.WithAlpha(0.6f));
    AddLabel(card, "Title", Place::Middle({0, 50}, {480, 90}), "Ads removed", 76);
    AddLabel(card, "Message", Place::Middle({0, -38}, {480, 60}), "Thanks for playing!", 48);
    AddIcon(card, Art::kTick, Place::At(Anchor::kRight, {-130, 8}, {140, 140}));
    return card;
}

Node& AddDiamondCard(Node& row, float side, int amount, const Sprite& picture) {
    // A side of -1 or 1 puts the card's centre at -251.5 or 251.5, so a pair fills the row and
    // keeps the gap in the middle.
    const Place place = Place::Middle({side * (kDiamondCardSize.x + kGap) / 2, 0}, kDiamondCardSize);
    Node& card = AddImage(row, "Diamonds", place, &Art::ButtonUp(Hue::Paper)).GetNode();
    AddGlowingPicture(card, picture, Anchor::kTop, {-104, -100}, 168, Palette::kCyan.body.WithAlpha(0.5f));
    AddLabel(card, "Amount", Place::At(Anchor::kTop, {108, -100}, {210, 110}), std::to_string(amount), 104,
             Palette::kCyan.body);
    return card;
}

void AddDiamondPack(Node& row, float side, int amount, const Sprite& picture, ShopPanel& shop) {
    Node& card = AddDiamondCard(row, side, amount, picture);
    // The figure on the card, the button's name and the handler's argument come from the same
    // amount, so they cannot drift apart.
    AddTextButton(card, "OnClikckAddDaimondPack." + std::to_string(amount), kDiamondButton, Hue::Green, "Claim")
        .onClick.Bind(shop, &ShopPanel::OnClikckAddDaimondPack, amount);
}

void AddDiamondPacks(Node& content, ShopPanel& shop) {
    const Place rowPlace = Place::Middle({0, 0}, {kPackSize.x, kDiamondCardSize.y});
    Node& upper = AddGroup(content, "Row", rowPlace);
    Node& card = AddDiamondCard(upper, -1, ShopPanel::kAdvertisementDiamonds, Art::kOneDiamond);
    // This handler takes no amount, so the card shows the panel's own constant.
    AddRewardedButton(card, "OnClikckAddDaimondPackOnAd", kDiamondButton, "Watch ad")
        .onClick.Bind(shop, &ShopPanel::OnClikckAddDaimondPackOnAd);
    AddDiamondPack(upper, 1, 10, Art::kDiamondHandful, shop);

    Node& lower = AddGroup(content, "Row", rowPlace);
    AddDiamondPack(lower, -1, 30, Art::kDiamondSack, shop);
    AddDiamondPack(lower, 1, 100, Art::kDiamondChest, shop);
}

// Long enough for a wide window.
void AddAwning(Node& screen) {
    constexpr int kLengthsToASide = 2;
    const Vec2 size = Art::kAwning.size;
    // Five lengths side by side, from -2 to 2, cover two and a half lengths to each side of the
    // middle. They hang from the header's lower edge.
    for (int i = -kLengthsToASide; i <= kLengthsToASide; ++i) {
        const Vec2 position{size.x * float(i), -kHeaderHeight - size.y / 2};
        AddImage(screen, "Awning", Place::At(Anchor::kTop, position, size), &Art::kAwning);
    }
}

void AddHeader(Node& screen, UiManager& ui) {
    AddAwning(screen);
    Node& header = AddImage(screen, "Header", Place::TopStrip(kHeaderHeight), nullptr, Palette::kBlue.body).GetNode();
    AddImage(header, "Sheen", Place::Whole(), &Art::kFade, Palette::kBlue.light);
    AddImage(header, "Edge", Place::BottomStrip(8), nullptr, Palette::kInk);
    AddLabel(header, "Title", Place::Middle({0, 6}, {400, 130}), "Shop", 112);
    AddIconButton(header, "OnClickBackShopBtn", kCornerButton, Hue::Orange, Art::kBack)
        .onClick.Bind(ui, &UiManager::OnClickBackShopBtn);
}

}  // namespace

// It is opaque, since granting a pack brings the menu back behind it.
void AddShop(Node& canvas, UiManager& ui) {
    Image& backdrop = AddSurface(canvas, "Shop", Place::Whole(), nullptr, Color::Hex(0x1B2A78));
    Node& screen = backdrop.GetNode();
    screen.SetActive(false);
    AddImage(screen, "Light", Place::Whole(), &Art::kFade, Palette::kBlue.dark);
    auto& shop = screen.Add<ShopPanel>();
    ui.Shop = screen;
    ui.shopPanel = shop;

    Node& shelves =
        AddGroup(screen, "Shelves", Place::Inside(0, kFooterHeight, 0, kHeaderHeight + Art::kAwning.size.y));
    AddShine(shelves, Place::Middle({0, 0}, {2200, 2200}), Palette::kBlue.light.WithAlpha(0.35f));
    // It has no height of its own, and the stack is centred on it. Three packs and two rows of
    // diamonds take 3 * 248 + 2 * 348 + 4 * 22 = 1528 units, which the shelves have to hold.
    Node& content = AddGroup(shelves, "Content", Place::Middle({0, 0}, {kPackSize.x, 0}));
    content.Add<StackLayout>().spacing = kGap;
    shop.Content = RectOf(content);
    for (std::size_t i = 0; i < kPackLooks.size(); ++i) {
        shop.NonConsumeAble.emplace_back(AddPack(content, kPackLooks[i], kPackEntries[i], ui));
    }
    // Calling AddThanks here puts its card between the packs and the diamonds in the stack. The
    // lambda keeps its own reference to the first pack, so the loop above must have run. That card
    // speaks for the others too, which holds as long as the packs are hidden together.
    Followers::ShowWhile(canvas, AddThanks(content),
                         [pack = shop.NonConsumeAble.front()] { return !pack->ActiveSelf(); });
    AddDiamondPacks(content, shop);
    AddHeader(screen, ui);
}

void AddRewardPopup(Node& canvas, UiManager& ui) {
    ShopPanel& shop = *ui.shopPanel;
    // A child of the canvas and not of the shop screen, so switching the shop off does not hide
    // it.
    shop.RewardPanel = AddModal(canvas, "RewardPanel");
    // In the order of the shop's cards: the advertisement's, then 10, 30 and 100.
    shop.RewardsIconsSprites = {&Art::kOneDiamond, &Art::kDiamondHandful, &Art::kDiamondSack, &Art::kDiamondChest};

    Node& dialog = AddDialog(*shop.RewardPanel, "Diamonds!", {820, 960}, Hue::Purple);
    AddShine(dialog, Place::Middle({0, 130}, {680, 680}), Palette::kCyan.body.WithAlpha(0.8f));
    shop.RewardIcon = AddImage(dialog, "RewardIcon", Place::Middle({0, 140}, Art::kOneDiamond.size), &Art::kOneDiamond);
    shop.RewardText =
        AddLabel(dialog, "RewardText", Place::Middle({0, -160}, {600, 150}), "", 140, Palette::kCyan.body);

    // The panel holds this wrapper and not the button inside, and the pop-in acts on the wrapper
    // too. Both have the same size, so change them together.
    shop.CloseBtn = AddGroup(dialog, "CloseBtn", Place::Middle({0, -340}, {520, 160}));
    UiMotions::Add(*shop.CloseBtn, UiMotions::PopIn());
    AddTextButton(*shop.CloseBtn, "OnClickCloseRewardPanel", Place::Middle({0, 0}, {520, 160}), Hue::Green, "Collect")
        .onClick.Bind(shop, &ShopPanel::OnClickCloseRewardPanel);
}
