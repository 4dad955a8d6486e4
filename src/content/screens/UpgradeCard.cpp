#include "content/screens/UpgradeCard.h"

#include "content/art/Treasure.h"
#include "content/screens/Motions.h"
#include "content/screens/Widgets.h"
#include "platform/reflection/EnumNames.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/hud/UpgradeButton.h"

using namespace Widgets;

namespace {

struct CardLook {
    const char* title;
    const Sprite* picture;
    Hue hue;
};

// In UpgradeType order.
const CardLook kLooks[] = {
    {"Fire rate", &Art::kFireRate, Hue::Blue}, {"Damage", &Art::kDamage, Hue::Red}, {"Revenue", &Art::kRevenue, Hue::Purple}};

constexpr Vec2 kPriceSize{290, 108};
constexpr Vec3 kPriceAtRest{0, Art::kButtonLip / 2, 0};
constexpr Vec3 kPictureCentre{0, 62, 0};

const ParticleEffect kSparkles{.shape = ParticleEffect::Shape::Star,
                               .count = 14,
                               .lifetime = {0.4f, 0.65f},
                               .startRadii = {50, 50, 0},
                               .speed = {500, 900},
                               .drag = 4,
                               .size = {50, 90},
                               .spinDegreesPerSecond = {-200, 200}};
const ParticleEffect kTierRings{.shape = ParticleEffect::Shape::Ring,
                                .count = 2,
                                .emitSeconds = 0.25f,
                                .lifetime = {0.5f, 0.5f},
                                .speed = {0, 0},
                                .size = {120, 120},
                                .endScale = 6};

// Switches its node off with the menu, or the rings would play again each time that comes back.
class ShownOnce final : public Component {
public:
    void OnDisable() override { SetActive(false); }
};

void AddPicture(Node& card, const CardLook& look, UpgradeButton& upgrade) {
    AddLabel(card, "Title", Place::Top(44, {290, 60}), look.title, 50);
    AddImage(card, "Glow", Place::Middle(kPictureCentre, {290, 230}), &Art::kGlow, kWhite.WithAlpha(0.55f));
    AddIcon(card, *look.picture, Place::Middle(kPictureCentre, {152, 152}));

    const Place corner = Place::At(Anchor::kTopLeft, {56, -178}, {76, 76});
    Node& badge = AddImage(card, "Badge", corner, &Art::kRoundedSmall, Palette::kInk.WithAlpha(0.55f)).GetNode();
    AddText(badge, "Caption", Place::Top(18, {70, 24}), "LV", 22, Palette::kPaper.dark);
    upgrade.LevelTxt = AddLabel(badge, "LevelTxt", Place::Bottom(28, {66, 44}), "", 40);
    if (upgrade.upgradeType != UpgradeType::Revenue) return;

    const Place beside = Place::At(Anchor::kTopRight, {-96, -198}, {150, 50});
    upgrade.MutltipulerText = AddLabel(card, "MutltipulerText", beside, "", 42, Palette::kGreen.light);
    upgrade.MutltipulerText->style.align = TextStyle::Align::Right;
}

void AddTierBar(Node& card, UpgradeButton& upgrade) {
    constexpr Vec2 kPosition{0, 170};
    constexpr Vec2 kSize{UpgradeButton::FillMaxX - UpgradeButton::FillMinX, 32};
    upgrade.fill = AddBar(card, "fill", Anchor::kBottom, kPosition, kSize, Palette::kGold.body);
    upgrade.Upgrade_Text = AddLabel(card, "Upgrade_Text", Place::At(Anchor::kBottom, kPosition, {120, 40}), "", 30);
}

struct PriceTag {
    Button& button;
    Image& image;
    UiRect& contents;
    Label& amount;
};

// It takes no pointer itself: the whole card is the control.
PriceTag AddPriceTag(Node& card, const char* name, const char* amountName, Hue hue, const Sprite& currency) {
    Image& image = AddImage(card, name, Place::Bottom(84, kPriceSize), &Art::ButtonUp(hue));
    Node& contents = AddGroup(image.GetNode(), "Contents", Place::Middle(kPriceAtRest, kPriceSize));
    AddIcon(contents, currency, Place::At(Anchor::kLeft, {52, -2}, {64, 64}));
    Label& amount = AddLabel(contents, amountName, Place::Inside(88, 0, 22, 4), "", 52);
    return {image.GetNode().Add<Button>(), image, RectOf(contents), amount};
}

// The shade lies between the two variants, since it speaks of coins only.
void AddPrices(Node& card, UpgradeButton& upgrade) {
    const PriceTag coins = AddPriceTag(card, "button", "PriceTxt", Hue::Green, Art::kCoin);
    upgrade.button = coins.button;
    upgrade.mainbutton = coins.image;
    upgrade.normalButtonCont = coins.contents;
    upgrade.PriceTxt = coins.amount;
    upgrade.buttonNormal = &Art::ButtonUp(Hue::Green);
    upgrade.buttonPressed = &Art::ButtonDown(Hue::Green);

    upgrade.BlackLayer = RectOf(AddImage(card, "BlackLayer", Place::Whole(), &Art::kRounded, Palette::kInk.WithAlpha(0.38f)).GetNode());

    const PriceTag diamonds = AddPriceTag(card, "NoCoin", "DaimondText", Hue::Blue, Art::kDiamond);
    upgrade.NoCoin = diamonds.button;
    upgrade.diamondButton = diamonds.image;
    upgrade.diamondButtonCont = diamonds.contents;
    upgrade.DaimondText = diamonds.amount;
    upgrade.diamondNormal = &Art::ButtonUp(Hue::Blue);
    upgrade.diamondPressed = &Art::ButtonDown(Hue::Blue);

    upgrade.defaultPos = kPriceAtRest;
    upgrade.pressedPos = kPriceAtRest - kUp * Art::kButtonTravel;
}

ParticleSystem& AddBurst(Node& card, const char* name, const ParticleEffect& effect) {
    auto& burst = card.AddChild(name, kPictureCentre).Add<ParticleSystem>(effect);
    burst.SetStartColor(kWhite, Palette::kGold.body);
    return burst;
}

void AddEffects(Node& card, UpgradeButton& upgrade) {
    upgrade.animator = Motions::Add(card, Motions::UpgradeCard());
    upgrade.particle = AddBurst(card, "particle", kSparkles);
    ParticleSystem& rings = AddBurst(card, "ringParticle", kTierRings);
    rings.SetColorOverLifetime({kWhite, kWhite, kWhite.WithAlpha(0)});
    rings.playsOnEnable = true;
    rings.SetActive(false);
    rings.GetNode().Add<ShownOnce>();
    upgrade.ringParticle = rings.GetNode();
}

}  // namespace

UpgradeButton& AddUpgradeCard(Node& parent, UpgradeType type, const Place& place) {
    const CardLook& look = kLooks[std::size_t(type)];
    Button& control = AddTouchArea(parent, "OnPressButton." + std::string(EnumName(type)), place);
    auto& upgrade = control.GetNode().Add<UpgradeButton>();
    upgrade.upgradeType = type;
    upgrade.buttonMain = control;
    control.onPress.Bind(upgrade, &UpgradeButton::OnPressButton);
    control.onRelease.Bind(upgrade, &UpgradeButton::OnPointerUP);

    Node& card = AddImage(control.GetNode(), "Card", Place::Middle({0, 0}, kUpgradeCardSize), &Art::ButtonUp(look.hue)).GetNode();
    AddPicture(card, look, upgrade);
    AddTierBar(card, upgrade);
    AddPrices(card, upgrade);
    AddEffects(card, upgrade);
    return upgrade;
}
