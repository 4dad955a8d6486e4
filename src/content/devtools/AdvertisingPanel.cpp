/*
 * Lays out the testers' advertising buttons and binds each to a method of one AdTesting component
 * on the same group. That component also receives the text beside the caption, which starts out
 * empty. All positions are measured from the middle of a 940 by 400 area, and a caller that needs
 * another size scales the slot.
 */
#include "content/devtools/AdvertisingPanel.h"

#include "content/screens/kit/Widgets.h"
#include "monetization/ads/AdTesting.h"

using namespace Widgets;

namespace {
constexpr float kButtonHeight = 120;
constexpr float kCaptionSize = 48;
}  // namespace

void AddAdvertisingPanel(Node& slot) {
    Node& panel = AddGroup(slot, "AdTesting");
    auto& testing = panel.Add<AdTesting>();
    const auto addButton = [&](const char* name, void (AdTesting::*operation)(), const char* text, Hue hue,
                               Vec2 position, float width) {
        AddTextButton(panel, name, Place::Middle(position, {width, kButtonHeight}), hue, text)
            .onClick.Bind(testing, operation);
    };

    // Both rows of buttons run from -466 to 466 with gaps of 16: three of 300 placed 316 apart, or
    // two of 458 placed 474 apart. That just fits a panel 940 wide.
    addButton("ShowInterstitial", &AdTesting::ShowInterstitial, "Interstitial", Hue::Blue, {-316, 135}, 300);
    addButton("ShowRewarded", &AdTesting::ShowRewarded, "Rewarded", Hue::Blue, {0, 135}, 300);
    addButton("ShowAppOpen", &AdTesting::ShowAppOpen, "App-open", Hue::Blue, {316, 135}, 300);
    addButton("SwitchToAdmob", &AdTesting::SwitchToAdmob, "First network", Hue::Purple, {-237, 0}, 458);
    addButton("SwitchToApplovin", &AdTesting::SwitchToApplovin, "Second network", Hue::Purple, {237, 0}, 458);

    AddLabel(panel, "Caption", Place::Middle({-110, -130}, {520, 70}), "Next interstitial in", kCaptionSize);
    testing.Text =
        AddLabel(panel, "Text", Place::Middle({240, -130}, {220, 70}), "", kCaptionSize, Palette::kGold.body);
}
