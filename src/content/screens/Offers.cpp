/*
 * Builds a panel for each pack in kPackLooks and, in a second pass, a menu button that opens it.
 * Both passes fill lists of IapPackManager in the table's order, and the second finds each panel
 * by its index. ui.iapPackManager must be set before either call. The buttons also need ui.Menu
 * and the panels, so AddOfferButtons comes after AddMenu and AddOfferPanels.
 */
#include "content/screens/Offers.h"

#include "content/art/Icons.h"
#include "content/screens/PackLooks.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/StackLayout.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPack.h"
#include "presentation/shop/IapPackManager.h"

using namespace Widgets;

namespace {

std::string NameFor(std::string_view operation, const PackLook& look) {
    return std::string(operation) + "." + std::string(EnumName(look.type));
}

Label& AddCountdown(Node& dialog) {
    Node& strip =
        AddImage(dialog, "Countdown", Place::Bottom(300, {360, 72}), &Art::kPill, Palette::kRed.body).GetNode();
    AddIcon(strip, Art::kClock, Place::At(Anchor::kLeft, {30, 0}, {88, 88}));
    return AddLabel(strip, "TimerText", Place::Inside(80, 0, 24, 0), "", 46);
}

IapPack& AddPanel(Node& holder, const PackLook& look, IapPackManager& offers) {
    Node& panel = AddGroup(holder, "iapPacks");
    panel.SetActive(false);
    auto& pack = panel.Add<IapPack>();
    // Set before IsTimed is asked: the type is all that the pack has been told by then, and the
    // answer shapes the dialog.
    pack.MyType = look.type;

    Node& sheet = AddGroup(panel, std::string(EnumName(look.type)));
    // The extra 110 units make room for the countdown. The stage's lower edge is 380 above the
    // bottom of a timed dialog and 270 above that of the other, while the countdown reaches up to
    // 336 and the Claim button to 231.
    Node& dialog = AddDialog(sheet, look.title, {900, pack.IsTimed() ? 1130 : 1020}, look.hue);
    AddCloseButton(dialog, "CloseAllPacks").onClick.Bind(offers, &IapPackManager::CloseAllPacks);
    Node& stage = AddImage(dialog, "Stage", Place::Top(430, {780, 640}), &Art::ButtonDown(look.hue)).GetNode();
    AddShine(stage, Place::Middle({0, 10}, {610, 610}), kWhite);
    UiMotions::Add(AddIcon(stage, *look.picture, Place::Middle({0, 60}, {420, 420})).GetNode(), UiMotions::Bob());
    AddPackContents(stage, look, Place::Bottom(84, {0, 88}));

    if (pack.IsTimed()) pack.TimerText.emplace_back(AddCountdown(dialog));
    AddTextButton(dialog, NameFor("OnClickBuy", look), Place::Bottom(146, {620, 170}), Hue::Green, "Claim")
        .onClick.Bind(pack, &IapPack::OnClickBuy);
    return pack;
}

Node& AddMenuButton(Node& column, const PackLook& look, IapPack& pack, UiManager& ui) {
    Node& slot = AddGroup(column, "iapPackBtns", Place::Middle({0, 0}, kMenuEntrySize));
    const MenuEntry entry = AddMenuEntry(slot, NameFor("OpenPack", look), Place::Whole(), look.hue, *look.picture,
                                         pack.IsTimed() ? "TimerText" : "Caption");
    // Two handlers on one button: the manager's click sound, and the opening of the panel by the
    // pack's type.
    entry.button.onClick.Bind(ui, &UiManager::PlayBtnClickSound);
    entry.button.onClick.Bind(*ui.iapPackManager, &IapPackManager::OpenPack, look.type);
    UiMotions::Add(entry.picture, UiMotions::Wiggle());

    if (pack.IsTimed()) {
        // AddPanel has already put the panel's label in this list, so a timed pack has two labels
        // to keep up to date.
        pack.TimerText.emplace_back(entry.caption);
    } else {
        entry.caption.SetText("No ads");
    }
    return slot;
}

// Its top stays where it is as buttons come and go.
Node& AddButtonColumn(Node& menu) {
    // The x goes in from the right edge to the column's centre, but y stops at the margin without
    // half a height, because the pivot is moved to the top edge below.
    const Vec2 top = -kMenuEntryMargin - Vec2(kMenuEntrySize.x / 2, 0);
    Node& column = AddGroup(menu, "Offers", Place::At(Anchor::kTopRight, top, {kMenuEntrySize.x, 0}));
    RectOf(column).SetPivot(Anchor::kTop);
    column.Add<StackLayout>().spacing = 48;
    return column;
}

}  // namespace

void AddOfferPanels(Node& canvas, UiManager& ui) {
    IapPackManager& offers = *ui.iapPackManager;
    offers.IapPopPanelsHolder = AddModal(canvas, "IapPopPanelsHolder");
    for (const PackLook& look : kPackLooks) {
        offers.iapPacks.emplace_back(AddPanel(*offers.IapPopPanelsHolder, look, offers));
    }
}

void AddOfferButtons(UiManager& ui) {
    IapPackManager& offers = *ui.iapPackManager;
    Node& column = AddButtonColumn(*ui.Menu);
    for (std::size_t i = 0; i < kPackLooks.size(); ++i) {
        offers.iapPackBtns.emplace_back(AddMenuButton(column, kPackLooks[i], *offers.iapPacks[i], ui));
    }
}
