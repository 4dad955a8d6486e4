/*
 * Builds the fail and win panels from the same pieces: a result group that pops in, a shining
 * picture, a ribbon, and plates with a caption and an amount. The two panels share one figure,
 * written to ui.LevelFailReward and copied from there. The win panel adds confetti, a bar that
 * fills over the panel's time, and an animation that tosses coins into the bonus plate.
 */
#include "content/screens/Results.h"

#include "content/animation/PoseCurves.h"
#include "content/art/Icons.h"
#include "content/art/Illustrations.h"
#include "content/art/Treasure.h"
#include "content/screens/kit/Followers.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/hud/UiManager.h"

using namespace Widgets;

namespace {

constexpr Vec2 kPictureCentre{0, 250};
constexpr Vec2 kPictureSize{440, 440};
constexpr Vec2 kPlateSize{720, 150};
constexpr Vec2 kUpperPlate{0, -100};
constexpr Vec2 kLowerPlate{0, -274};
constexpr Vec2 kMainButtonSize{720, 180};

Node& AddResult(Node& panel, const Sprite& picture, Color shine) {
    Node& result = AddGroup(panel, "Result", Place::Middle({0, 0}, {1080, 1400}));
    // The pop-in works on the group and the bob on the picture inside it, so the two motions do
    // not drive the same node.
    UiMotions::Add(result, UiMotions::PopIn());
    AddShine(result, Place::Middle(kPictureCentre, {1000, 1000}), shine);
    UiMotions::Add(AddIcon(result, picture, Place::Middle(kPictureCentre, kPictureSize)).GetNode(), UiMotions::Bob());
    return result;
}

void AddHeadline(Node& result, std::string_view title, Hue hue) {
    AddRibbon(result, Place::Middle({0, 590}, {720, 170}), title, hue).SetLocalScale(Vec3(1.3f));
}

// Refers to nodes that live in the panel, so that a caller can animate the plate as well as keep
// its amount.
struct Plate {
    Node& node;
    Label& amount;
};

Plate AddPlate(Node& result, Vec2 position, std::string_view caption, const Sprite& icon, std::string amountName) {
    Node& plate = AddImage(result, "Plate", Place::Middle(position, kPlateSize), &Art::ButtonUp(Hue::Paper)).GetNode();
    // The face leaves out the button's lip, so the contents are centred on the raised part. It is
    // 720 - 36 - 44 = 640 wide. The caption has 112 to 350 and the amount 340 to 640, and they are
    // aligned to opposite sides because the boxes overlap by 10.
    Node& face = AddGroup(plate, "Face", Place::Inside(36, Art::kButtonLip, 44, 0));
    AddIcon(face, icon, Place::At(Anchor::kLeft, {48, -2}, {96, 96}));
    AddText(face, "Caption", Place::Inside(112, 0, 290, 0), caption, 56).style.align = TextStyle::Align::Left;
    Label& amount = AddLabel(face, std::move(amountName), Place::Inside(340, 0, 0, 0), "0", 80, Palette::kGold.body);
    amount.style.align = TextStyle::Align::Right;
    return {plate, amount};
}

// --- The win animation

constexpr float kWinAnimationSeconds = 1.4f;
// When the screen manager changes the amount.
constexpr float kImpactSecond = 1;
constexpr int kTossedCoins = 5;

// Coins leap from the trophy into the bonus plate, which swells as its amount changes. The plate is the first part.
void PoseWin(std::span<PartPose> parts, float t, const Animator&) {
    const float second = t * kWinAnimationSeconds;
    // The swell begins at second 0.95, just before the impact, and lasts until the animation ends
    // at 1.4.
    parts[0].scale = Vec3(1 + 0.16f * Arch(InverseLerp(kImpactSecond - 0.05f, kWinAnimationSeconds, second)));
    for (int i = 0; i < kTossedCoins; ++i) {
        // Coins leave 0.07 s apart and fly for 0.72 s, so the first lands at 0.72 and the fifth at
        // 0.28 + 0.72 = 1, the impact second. Another count or delay moves that moment.
        const float takeOff = 0.07f * float(i);
        const float flown = InverseLerp(takeOff, takeOff + 0.72f, second);
        const float side = i % 2 ? -1 : 1;
        // This comes to (240, -524), from the picture to the right part of the lower plate.
        // Offsets count from a coin's resting place, which AddWinAnimation puts at the picture's
        // centre.
        const Vec2 way = kLowerPlate + Vec2(240, 0) - kPictureCentre;
        // Coins swing out to alternate sides, each wider than the one before: 150, -190, 230,
        // -270, 310.
        const Vec2 swing = Vec2(side * (150 + 40 * float(i)), 330) * Arch(flown);
        parts[1 + i].offset = Vec3(way * flown + swing, 0);
        // A coin grows to full size in the first quarter of its flight and vanishes on landing.
        // Its scale is 0 before take-off, which relies on InverseLerp staying between 0 and 1.
        parts[1 + i].scale = Vec3(flown < 1 ? InverseLerp(0, 0.25f, flown) : 0);
    }
}

Animator& AddWinAnimation(Node& result, Node& bonusPlate) {
    static const AnimationGraph graph{{{"Win", kWinAnimationSeconds, false, PoseWin}}};
    Animator& animator = result.AddChild("WinPanelAnim").Add<Animator>(graph);
    // PoseWin finds its parts by index, so the plate goes in first and then exactly kTossedCoins
    // coins.
    animator.AddPart(bonusPlate);
    Node& coins = AddGroup(result, "TossedCoins");
    for (int i = 0; i < kTossedCoins; ++i) {
        animator.AddPart(AddIcon(coins, Art::kCoin, Place::Middle(kPictureCentre, Art::kCoin.size)).GetNode());
    }
    // An animator that is switched off leaves its parts wherever they are.
    Followers::ShowWhile(result, coins, [animator = Ref(animator)] { return animator->Enabled(); });
    return animator;
}

// The win panel moves on by itself, and this tells the player how long the double reward stays on offer.
void AddNextLevelBar(Node& result) {
    static constexpr Vec2 kSize{480, 52};
    constexpr Vec2 kPosition{0, -690};
    // The lambda needs no capture because kSize is static. It shifts the fill by its share of 480
    // units, so half the time gives 240.
    const auto fill = [](std::span<PartPose> parts, float t, const Animator&) { parts[0].offset.x = kSize.x * t; };
    static const AnimationGraph graph{{{"Fill", UiManager::kWinPanelSeconds, false, fill}}};

    UiRect& bar = AddBar(result, "NextLevelFill", Anchor::kMiddle, kPosition, kSize, Palette::kGreen.body);
    // The bar runs on game time instead of real time.
    UiMotions::Add(bar.GetNode(), graph).onRealTime = false;
    AddLabel(result, "Caption", Place::Middle(kPosition, kSize), "Next level", 40);
}

void AddConfetti(Node& result) {
    static const ParticleEffect kConfetti{.shape = ParticleEffect::Shape::Star,
                                          .count = 22,
                                          .emitSeconds = 0.3f,
                                          .lifetime = {1.4f, 2.4f},
                                          .spreadDegrees = 75,
                                          .speed = {900, 2000},
                                          .drag = 2,
                                          .gravity = 900,
                                          .size = {50, 90},
                                          .endScale = 0.2f,
                                          .spinDegreesPerSecond = {-240, 240}};
    // One burst of 22 stars for each tone, 66 in all, started whenever the panel is switched on.
    for (const Tone& tone : {Palette::kGold, Palette::kCyan, Palette::kRed}) {
        auto& confetti = result.AddChild("Confetti", Vec3(kPictureCentre, 0)).Add<ParticleSystem>(kConfetti);
        confetti.SetStartColor(tone.light, tone.body);
        confetti.playsOnEnable = true;
    }
}

}  // namespace

void AddFailPanel(Node& canvas, UiManager& ui) {
    ui.FailPanel = AddModal(canvas, "FailPanel");
    Node& result = AddResult(*ui.FailPanel, Art::kBeatenSoldier, Palette::kRed.light.WithAlpha(0.55f));
    AddHeadline(result, "Squad down!", Hue::Red);
    ui.LevelFailReward = AddPlate(result, kUpperPlate, "Earned", Art::kCoin, "LevelFailReward").amount;

    Node& buttons = AddGroup(result, "failpanelHolder");
    ui.failpanelHolder = buttons;
    AddRewardedButton(buttons, "OnClick2XBtn", Place::Middle({0, -340}, kMainButtonSize), "Double coins")
        .onClick.Bind(ui, &UiManager::OnClick2XBtn);
    AddTextButton(buttons, "OnClickNextBtn", Place::Middle({0, -550}, {720, 160}), Hue::Green, "Try again",
                  &Art::kReplay)
        .onClick.Bind(ui, &UiManager::OnClickNextBtn);
}

void AddWinPanel(Node& canvas, UiManager& ui) {
    ui.WinPanel = AddModal(canvas, "WinPanel");
    Node& result = AddResult(*ui.WinPanel, Art::kTrophy, Palette::kGold.light.WithAlpha(0.9f));
    AddConfetti(result);
    AddHeadline(result, "Victory!", Hue::Green);

    const Plate earned = AddPlate(result, kUpperPlate, "Earned", Art::kCoin, "WinEarnings");
    // The manager gets no reference to this label, so the echo is what fills it in.
    Followers::EchoText(result, earned.amount, *ui.LevelFailReward);
    const Plate bonus = AddPlate(result, kLowerPlate, "Bonus", Art::kRevenue, "WinRevenueText");
    ui.WinRevenueText = bonus.amount;
    AddRewardedButton(result, "OnClickWin2XBtn", Place::Middle({0, -510}, kMainButtonSize), "Double coins")
        .onClick.Bind(ui, &UiManager::OnClickWin2XBtn);
    AddNextLevelBar(result);

    ui.WinPanelAnim = AddWinAnimation(result, bonus.node);
}
