/*
 * Builds the loading scene's canvas, puts a SplashLoading on it and fills in that component's
 * fields as each part is made. The settings' values go in first, then come the scenery, the logo,
 * the progress bar and the two panels. The panels' buttons call back into the same component, so
 * the builders keep no state of their own, and the caller gets the component to finish setting it
 * up.
 */
#include "content/screens/LoadingScreen.h"

#include "content/art/Illustrations.h"
#include "content/data/InterfaceSettings.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "presentation/loading/SplashLoading.h"

using namespace Widgets;

namespace {

constexpr Vec2 kBarSize{800, 56};

void AddLandscape(Node& canvas) {
    // The road's height sets the horizon: the land takes that strip at the bottom and the sky
    // takes the rest, so the two meet whatever the screen's height.
    const float horizon = Art::kRoad.size.y;
    Node& sky = AddImage(canvas, "Sky", Place::Inside(0, horizon, 0, 0), nullptr, Color::Hex(0xD2F2FF)).GetNode();
    AddImage(sky, "Zenith", Place::Whole(), &Art::kFade, Color::Hex(0x1F7BF0));
    AddIcon(sky, Art::kCloud, Place::At(Anchor::kTopLeft, {130, -190}, Art::kCloud.size));
    AddIcon(sky, Art::kCloud, Place::At(Anchor::kTopRight, {-90, -370}, Art::kCloud.size * 0.8f));
    AddImage(sky, "Hills", Place::BottomStrip(Art::kHills.size.y), &Art::kHills);

    Node& land = AddImage(canvas, "Land", Place::BottomStrip(horizon), nullptr, Color::Hex(0x4DBB45)).GetNode();
    AddImage(land, "Haze", Place::Whole(), &Art::kFade, Color::Hex(0xB4EC8C));
    AddIcon(land, Art::kRoad, Place::Middle({0, 0}, Art::kRoad.size));
}

void AddLogo(Node& canvas) {
    // The group leaves out the strip of land, so the logo is centred in the sky. The shine stays
    // outside the Logo node and keeps its place while the emblem and the words bob together.
    Node& sky = AddGroup(canvas, "Title", Place::Inside(0, Art::kRoad.size.y, 0, 0));
    AddShine(sky, Place::Middle({0, 130}, {1200, 1200}), kWhite.WithAlpha(0.45f));
    Node& logo = AddGroup(sky, "Logo", Place::Middle({0, 0}, {1000, 900}));
    UiMotions::Add(logo, UiMotions::Bob());
    AddIcon(logo, Art::kEmblem, Place::Middle({0, 220}, Art::kEmblem.size));

    const auto addWord = [&](const char* word, float y, float size, Color color) {
        Label& label = AddLabel(logo, "Name", Place::Middle({0, y}, {1000, size}), word, size, color);
        label.style.outline = 0.075f;
        label.style.drop = 0.07f;
        label.GetNode().SetLocalRotation(Euler({0, 0, 4}));
    };
    addWord("SALVO", -70, 260, Palette::kGold.body);
    addWord("LANE", -275, 210, kWhite);
}

void AddProgress(Node& canvas, SplashLoading& splash) {
    splash.fillImage = AddBar(canvas, "fillImage", Anchor::kBottom, {0, 120}, kBarSize, Palette::kGold.body);
    // Minus the bar's full width, here -800, so it has to follow kBarSize.
    splash.startPos = -kBarSize.x;
    splash.percentageText = AddLabel(canvas, "percentageText", Place::Bottom(120, {300, 60}), "0%", 46);
}

// Low on the screen and over no shade, so that the first thing a player sees is the game's name.
void AddConsentPanel(Node& canvas, SplashLoading& splash) {
    Node& panel = AddGroup(canvas, "consentPanel", Place::Bottom(440, {960, 720}));
    panel.SetActive(false);
    splash.consentPanel = panel;

    Node& dialog = AddDialog(panel, "Welcome!", {960, 720});
    AddText(dialog, "Message", Place::Top(215, {820, 220}),
            "Salvo Lane is free thanks to ads. To show them and to improve the game, we and our partners collect "
            "data about your device and how you play.",
            42);
    // Measured from the dialog's top, the message's box ends at 325, this button runs from 350 to
    // 470 and the next from 490 to 660, so the box can grow by 25 units before it meets the
    // button.
    AddTextButton(dialog, "OnCLickPrivacy", Place::Bottom(310, {520, 120}), Hue::Blue, "Privacy policy")
        .onClick.Bind(splash, &SplashLoading::OnCLickPrivacy);
    AddTextButton(dialog, "OnClickConsent", Place::Bottom(145, {780, 170}), Hue::Green, "Accept and play")
        .onClick.Bind(splash, &SplashLoading::OnClickConsent);
}

void AddUnsupportedPanel(Node& canvas, SplashLoading& splash) {
    // Unlike the consent panel, it is not switched off here: its first state is the one that
    // AddModal gives it.
    Node& panel = AddModal(canvas, "deviceNotSupported");
    splash.deviceNotSupported = panel;

    Node& dialog = AddDialog(panel, "Sorry!", {900, 880}, Hue::Red);
    AddIcon(dialog, Art::kBeatenSoldier, Place::Top(270, {320, 320}));
    AddText(dialog, "Message", Place::Top(530, {740, 160}),
            "This device does not have enough memory to run Salvo Lane.", 48);
    AddTextButton(dialog, "OnCLickExit", Place::Bottom(145, {560, 160}), Hue::Red, "Exit")
        .onClick.Bind(splash, &SplashLoading::OnCLickExit);
}

}  // namespace

SplashLoading& BuildLoadingScreen(const InterfaceSettings& settings) {
    Node& canvas = CreateCanvas("LoadingScreen");
    auto& splash = canvas.Add<SplashLoading>();
    splash.url = settings.privacyUrl;
    splash.loadingTime = settings.loadingTime;

    AddLandscape(canvas);
    AddLogo(canvas);
    AddProgress(canvas, splash);
    AddConsentPanel(canvas, splash);
    AddUnsupportedPanel(canvas, splash);
    return splash;
}
