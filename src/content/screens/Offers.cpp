// The pack offers: a panel for each, and a button on the menu that opens it.

#include "content/art/Icons.h"
#include "content/screens/GameScreens.h"
#include "content/screens/Motions.h"
#include "content/screens/PackLooks.h"
#include "content/screens/Widgets.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/StackLayout.h"
#include "presentation/hud/UiManager.h"
#include "presentation/shop/IapPack.h"
#include "presentation/shop/IapPackManager.h"

using namespace Widgets;

namespace {

constexpr Vec2 kMenuButtonSize{148, 156};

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
    Node& panel = AddGroup(holder, std::string(EnumName(look.type)));
    panel.SetActive(false);
    auto& pack = panel.Add<IapPack>();
    pack.MyType = look.type;

    Node& dialog = AddDialog(panel, look.title, {900, pack.IsTimed() ? 1130 : 1020}, look.hue);
    AddCloseButton(dialog, "CloseAllPacks").onClick.Bind(offers, &IapPackManager::CloseAllPacks);
    Node& stage = AddImage(dialog, "Stage", Place::Top(430, {780, 640}), &Art::ButtonDown(look.hue)).GetNode();
    AddShine(stage, Place::Middle({0, 40}, {560, 560}), kWhite.WithAlpha(0.7f));
    Motions::Add(AddIcon(stage, *look.picture, Place::Middle({0, 60}, {420, 420})).GetNode(), Motions::Bob());
    AddPackContents(stage, look, Place::Bottom(84, {0, 88}));

    if (pack.IsTimed()) pack.TimerText.emplace_back(AddCountdown(dialog));
    AddTextButton(dialog, NameFor("OnClickBuy", look), Place::Bottom(146, {620, 170}), Hue::Green, "Claim")
        .onClick.Bind(pack, &IapPack::OnClickBuy);
    return pack;
}

Node& AddMenuButton(Node& column, const PackLook& look, IapPack& pack, UiManager& ui) {
    const auto [button, face] =
        AddButton(column, NameFor("OpenPack", look), Place::Middle({0, 0}, kMenuButtonSize), look.hue);
    button.onClick.Bind(ui, &UiManager::PlayBtnClickSound);
    button.onClick.Bind(*ui.iapPackManager, &IapPackManager::OpenPack, look.type);
    Motions::Add(AddIcon(face, *look.picture, Place::Middle({0, 2}, {120, 120})).GetNode(), Motions::Wiggle());

    Label& caption = AddLabel(button.GetNode(), "Caption", Place::Bottom(0, {170, 44}), "", 34);
    if (pack.IsTimed()) {
        pack.TimerText.emplace_back(caption);
    } else {
        caption.SetText("No ads");
    }
    return button.GetNode();
}

// Its top stays where it is as buttons come and go.
Node& AddButtonColumn(Node& menu) {
    Node& column = AddGroup(menu, "Offers", Place::At(Anchor::kTopRight, {-108, -346}, {kMenuButtonSize.x, 0}));
    RectOf(column).SetPivot(Anchor::kTop);
    column.Add<StackLayout>().spacing = 40;
    return column;
}

}  // namespace

void AddOffers(Node& canvas, UiManager& ui) {
    IapPackManager& offers = *ui.iapPackManager;
    offers.IapPopPanelsHolder = AddModal(canvas, "IapPopPanelsHolder");
    Node& column = AddButtonColumn(*ui.Menu);
    for (const PackLook& look : kPackLooks) {
        IapPack& pack = AddPanel(*offers.IapPopPanelsHolder, look, offers);
        offers.iapPacks.emplace_back(pack);
        offers.iapPackBtns.emplace_back(AddMenuButton(column, look, pack, ui));
    }
}
