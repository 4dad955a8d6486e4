/*
 * Builds an upgrade card as a tree of nodes and hands its working parts to an UpgradeButton.
 * AddUpgradeCard makes the touch area, binds its press and release to that component, and then
 * passes the visible card through the helpers, which store the parts that change later in the
 * component's fields. The order of those calls matters to the picture, since a later child lies
 * over the earlier ones. Labels for changing values begin empty.
 */
#include "content/screens/UpgradeCard.h"

#include "content/art/Treasure.h"
#include "content/screens/kit/Followers.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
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
const CardLook kLooks[] = {{"Fire rate", &Art::kFireRate, Hue::Blue},
                           {"Damage", &Art::kDamage, Hue::Red},
                           {"Revenue", &Art::kRevenue, Hue::Purple}};

// Shared by a price tag and the group of contents on it, so that the margins inside count from the
// tag's own edges.
constexpr Vec2 kPriceSize{290, 108};
// Half the lip up, the same rise that AddButton gives its face, so that the contents centre on the
// part of the button above the lip.
constexpr Vec3 kPriceAtRest{0, Art::kButtonLip / 2, 0};
// Measured from the card's middle. The 144-unit icon therefore spans 198 to 342 above the card's
// lower edge, between the tier bar's frame, which ends at 193, and the title, which begins at 348.
constexpr Vec3 kPictureCentre{-62, 58, 0};

const ParticleEffect kSparkles{.shape = ParticleEffect::Shape::Star,
                               .count = 14,
                               .lifetime = {0.4f, 0.65f},
                               .startRadii = {50, 50, 0},
                               .speed = {500, 900},
                               .drag = 4,
                               .size = {50, 90},
                               .spinDegreesPerSecond = {-200, 200}};
// Equal ends of a range leave nothing to chance: both rings live 0.5 seconds and start at the same
// size, and with no speed they stay on their centre.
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

void AddPicture(Node& card, const CardLook& look) {
    AddLabel(card, "Title", Place::Top(46, {290, 60}), look.title, 52);
    AddImage(card, "Glow", Place::Middle(kPictureCentre, {210, 210}), &Art::kGlow, kWhite.WithAlpha(0.6f));
    AddIcon(card, *look.picture, Place::Middle(kPictureCentre, {144, 144}));
}

void AddLevel(Node& card, UpgradeButton& upgrade) {
    // Level with the picture and clear of it: the badge begins 24 right of the card's middle,
    // where the picture ends at 10. Inside its 116 units the number fills 10 to 74 from below and
    // the caption 74 to 106.
    const Place place = Place::Middle({80, kPictureCentre.y}, {112, 116});
    Node& badge = AddImage(card, "Badge", place, &Art::kRoundedSmall, Palette::kInk.WithAlpha(0.5f)).GetNode();
    AddText(badge, "Caption", Place::Top(26, {112, 32}), "Level", 32, Palette::kPaper.body);
    upgrade.LevelTxt = AddLabel(badge, "LevelTxt", Place::Bottom(42, {96, 64}), "", 64);
}

// On top of the card, where a long number has room.
void AddRevenueFactor(Node& card, UpgradeButton& upgrade) {
    // The negative drop puts the tag's middle 20 above the card's edge, so it reaches 50 above
    // that edge and overlaps the card by 10.
    Node& tag = AddTag(card, "Factor", Place::Top(-20, {250, 60}));
    AddIcon(tag, Art::kCoin, Place::At(Anchor::kLeft, {18, 0}, {64, 64}));
    upgrade.MutltipulerText =
        AddLabel(tag, "MutltipulerText", Place::Inside(56, 0, 18, 0), "", 44, Palette::kGold.body);
}

void AddTierBar(Node& card, UpgradeButton& upgrade) {
    constexpr Vec2 kPosition{0, 170};
    // AddBar's empty and full positions lie one width apart, so taking the width from
    // UpgradeButton's limits keeps that distance equal to its fill range.
    constexpr Vec2 kSize{UpgradeButton::FillMaxX - UpgradeButton::FillMinX, 32};
    upgrade.fill = AddBar(card, "fill", Anchor::kBottom, kPosition, kSize, Palette::kGold.body);
    // A child of the card and not of the bar, whose mask would clip it, and added later so that it
    // lies over the fill.
    upgrade.Upgrade_Text = AddLabel(card, "Upgrade_Text", Place::At(Anchor::kBottom, kPosition, {120, 40}), "", 34);
}

// It takes no pointer itself: the whole card is the control.
Image& AddPriceTag(Node& card, const char* name, Hue hue) {
    // Both prices get this one place, 30 to 138 above the card's lower edge, so the diamond tag,
    // added later, covers the coin tag if both are active.
    return AddImage(card, name, Place::Bottom(84, kPriceSize), &Art::ButtonUp(hue));
}

UiRect& AddPriceContents(Image& tag, const char* name, const Sprite& currency) {
    // A node of its own, so that icon and number can be moved together on a press while the tag
    // stays put.
    Node& contents = AddGroup(tag.GetNode(), name, Place::Middle(kPriceAtRest, kPriceSize));
    AddIcon(contents, currency, Place::At(Anchor::kLeft, {52, -2}, {64, 64}));
    return RectOf(contents);
}

Label& AddPriceLabel(UiRect& contents, const char* name) {
    return AddLabel(contents.GetNode(), name, Place::Inside(88, 0, 22, 4), "", 52);
}

// The shade is light, so that the card keeps its colour; the price that cannot be paid turns grey with it.
void AddCoinPrice(Node& card, UpgradeButton& upgrade) {
    // Added before the price tag, so it tints the picture, level and bar but not the tag, which
    // needs the grey layer below.
    Node& shade =
        AddImage(card, "BlackLayer", Place::Whole(), &Art::kRounded, Palette::kInk.WithAlpha(0.16f)).GetNode();
    upgrade.BlackLayer = RectOf(shade);

    Image& tag = AddPriceTag(card, "button", Hue::Green);
    Node& greyed = AddImage(tag.GetNode(), "Greyed", Place::Whole(), &Art::ButtonUp(Hue::Steel)).GetNode();
    // The card hosts the follower because the shade and the grey layer can both be inactive, and a
    // host must be active for its LateUpdate to run.
    Followers::ShowWhile(card, greyed, [shade = Ref(shade)] { return shade->ActiveSelf(); });

    upgrade.button = tag.GetNode().Add<Button>();
    upgrade.mainbutton = tag;
    upgrade.normalButtonCont = AddPriceContents(tag, "normalButtonCont", Art::kCoin);
    upgrade.PriceTxt = AddPriceLabel(*upgrade.normalButtonCont, "PriceTxt");
    upgrade.buttonNormal = &Art::ButtonUp(Hue::Green);
    upgrade.buttonPressed = &Art::ButtonDown(Hue::Green);
}

void AddDiamondPrice(Node& card, UpgradeButton& upgrade) {
    Image& tag = AddPriceTag(card, "NoCoin", Hue::Orange);
    upgrade.NoCoin = tag.GetNode().Add<Button>();
    upgrade.diamondButton = tag;
    upgrade.diamondButtonCont = AddPriceContents(tag, "diamondButtonCont", Art::kDiamond);
    upgrade.DaimondText = AddPriceLabel(*upgrade.diamondButtonCont, "DaimondText");
    upgrade.diamondNormal = &Art::ButtonUp(Hue::Orange);
    upgrade.diamondPressed = &Art::ButtonDown(Hue::Orange);
}

ParticleSystem& AddGoldenBurst(Node& card, const char* name, const ParticleEffect& effect) {
    // The same constant serves as a local position here because the card's pivot is its middle.
    auto& burst = card.AddChild(name, kPictureCentre).Add<ParticleSystem>(effect);
    burst.SetStartColor(kWhite, Palette::kGold.body);
    return burst;
}

void AddEffects(Node& card, UpgradeButton& upgrade) {
    upgrade.animator = UiMotions::Add(card, UiMotions::UpgradeCard());
    upgrade.particle = AddGoldenBurst(card, "particle", kSparkles);
    ParticleSystem& rings = AddGoldenBurst(card, "ringParticle", kTierRings);
    rings.SetColorOverLifetime({kWhite, kWhite, kWhite.WithAlpha(0)});
    // Switching the node on is the whole trigger, which is why the component is given the node and
    // not the particle system. The node starts off, so the rings wait for the first such call.
    rings.playsOnEnable = true;
    rings.SetActive(false);
    rings.GetNode().Add<ShownOnce>();
    upgrade.ringParticle = rings.GetNode();
}

}  // namespace

UpgradeButton& AddUpgradeCard(Node& parent, UpgradeType type, const Place& place) {
    // The type's number is the index, with no check on it, so a new upgrade type needs a row in
    // kLooks at the same position.
    const CardLook& look = kLooks[std::size_t(type)];
    Button& control = AddTouchArea(parent, "OnPressButton." + std::string(EnumName(type)), place);
    auto& upgrade = control.GetNode().Add<UpgradeButton>();
    upgrade.upgradeType = type;
    upgrade.buttonMain = control;
    // Must be the offset that AddPriceContents builds with, or the contents would shift for good
    // after the first press.
    upgrade.defaultPos = kPriceAtRest;
    upgrade.pressedPos = kPriceAtRest - kUp * Art::kButtonTravel;
    control.onPress.Bind(upgrade, &UpgradeButton::OnPressButton);
    control.onRelease.Bind(upgrade, &UpgradeButton::OnPointerUP);

    // A child of the touch area, so that the swell and the shake move the drawing and not the area
    // that takes the press. It is anchored to the middle, as UiMotions::Add requires.
    Node& card = AddImage(control.GetNode(), "Card", Place::Middle({0, 0}, kUpgradeCardSize), &Art::ButtonUp(look.hue))
                     .GetNode();
    AddPicture(card, look);
    AddLevel(card, upgrade);
    AddTierBar(card, upgrade);
    AddCoinPrice(card, upgrade);
    AddDiamondPrice(card, upgrade);
    // For the other types MutltipulerText stays unset.
    if (type == UpgradeType::Revenue) AddRevenueFactor(card, upgrade);
    AddEffects(card, upgrade);
    return upgrade;
}
