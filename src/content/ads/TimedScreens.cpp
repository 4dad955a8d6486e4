/*
 * Builds the two full-screen covers that show a filling bar. Both share one layout and differ in
 * their component, caption and timing values. The canvas is switched off while it is put together
 * and switched on at the end, when the component has its bar and its times. The splash screen also
 * gets a component that keeps its node when scenes change.
 */
#include "content/ads/TimedScreens.h"

#include "content/art/Illustrations.h"
#include "content/scenes/SortOrder.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "monetization/ads/MrecLoadingScreen.h"
#include "monetization/ads/SplashScreenManager.h"
#include "platform/core/Scenes.h"

using namespace Widgets;

namespace {

constexpr Vec2 kBarSize{800, 56};

class KeptAcrossLoads final : public Component {
public:
    void OnCreate() override { Scenes::KeepAcrossLoads(GetNode()); }
};

// Screen must be a component with loadingFillRT, splashTime and slowDownAtFill, which are filled
// in here.
template <class Screen>
Screen& Build(std::string name, std::string_view caption, const AdsData::Screen& values) {
    Node& canvas = CreateCanvas(std::move(name), SortOrder::kTimedScreen);
    canvas.SetActive(false);  // A screen looks at its bar as soon as it is active.
    AddSurface(canvas, "Backdrop", Place::Whole(), nullptr, Palette::kBlue.dark);
    AddImage(canvas, "Light", Place::Whole(), &Art::kFade, Palette::kBlue.body);
    AddShine(canvas, Place::Middle({0, 220}, {1200, 1200}), kWhite.WithAlpha(0.3f));
    UiMotions::Add(AddIcon(canvas, Art::kEmblem, Place::Middle({0, 220}, Art::kEmblem.size)).GetNode(),
                   UiMotions::Bob());
    AddLabel(canvas, "Caption", Place::Middle({0, -140}, {900, 150}), caption, 130);

    auto& screen = canvas.Add<Screen>();
    screen.loadingFillRT = AddBar(canvas, "loadingFillRT", Anchor::kMiddle, {0, -320}, kBarSize, Palette::kGold.body);
    screen.splashTime = values.splashTime;
    screen.slowDownAtFill = values.slowDownAtFill;
    // Must stay after the fields are set, or the screen would start without its bar.
    canvas.SetActive(true);
    return screen;
}

}  // namespace

void BuildSplashScreen(const AdsData::Screen& values) {
    if (!values.shown) return;
    auto& splash = Build<SplashScreenManager>("SplashScreen", "SALVO LANE", values);
    splash.invokeSplashScreenEndedOnSceneLoad = true;
    // The splash is bound to its own event, so the listener and the event belong to the same
    // object.
    splash.onSplashScreenEnded.Bind(splash, &SplashScreenManager::SplashScreenEndedExample);
    splash.GetNode().Add<KeptAcrossLoads>();
}

void BuildTimedLoadingScreen(const AdsData::Screen& values) {
    if (values.shown) Build<MrecLoadingScreen>("MrecLoadingScreen", "Get ready!", values);
}
