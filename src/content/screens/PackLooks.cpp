/*
 * Holds the table that tells the offers and the shop how each pack looks, and turns one entry into
 * a row of icons with captions.
 */
#include "content/screens/PackLooks.h"

#include "content/art/Treasure.h"
#include "content/screens/kit/Widgets.h"
#include "platform/ui/StackLayout.h"
#include "presentation/shop/ShopPanel.h"

using namespace Widgets;

// The shop pairs this table with its click handlers by index, so the two must change together.
const std::array<PackLook, 3> kPackLooks{{
    {PackType::StarterPack, "Starter pack", &Art::kGift, Hue::Blue, ShopPanel::kStarterPackDiamonds},
    {PackType::BumperPack, "Bumper pack", &Art::kDiamondChest, Hue::Purple, ShopPanel::kBumperPackDiamonds},
    {PackType::RemoveAds, "Remove ads", &Art::kNoAds, Hue::Orange, 0},
}};

namespace {

void AddItem(Node& row, const Sprite& icon, std::string_view text, float width) {
    Node& item =
        AddImage(row, "Item", Place::Middle({0, 0}, {width, 88}), &Art::kRoundedSmall, Palette::kInk.WithAlpha(0.45f))
            .GetNode();
    AddIcon(item, icon, Place::At(Anchor::kLeft, {46, 0}, {72, 72}));
    AddLabel(item, "Amount", Place::Inside(86, 0, 14, 0), text, 44);
}

}  // namespace

void AddPackContents(Node& parent, const PackLook& pack, const Place& place) {
    Node& row = AddGroup(parent, "Contents", place);
    auto& stack = row.Add<StackLayout>();
    stack.horizontal = true;
    stack.spacing = 14;
    // Without diamonds there is one item instead of two. Both rows come out 450 wide: 186 + 14 +
    // 250, or the single item's 450.
    if (pack.diamonds > 0) {
        AddItem(row, Art::kDiamond, std::to_string(pack.diamonds), 186);
        AddItem(row, Art::kNoAds, "No ads", 250);
    } else {
        AddItem(row, Art::kNoAds, "No forced ads", 450);
    }
}
