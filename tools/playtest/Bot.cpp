#include "playtest/Bot.h"

#include <fmt/core.h>

#include "game/data/Prefs_Manager.h"
#include "game/level/LevelManager.h"
#include "game/squad/PlayerController.h"
#include "platform/core/Node.h"
#include "playtest/BotMenus.h"
#include "playtest/BotSight.h"
#include "playtest/BotTactics.h"
#include "playtest/Playtest.h"

namespace {

constexpr int kMostTriesPerLevel = 30;
constexpr double kLongestRunSeconds = 600;
constexpr int kFramesBetweenLooks = 12;
constexpr float kSecondsBetweenLooks = float(kFramesBetweenLooks * Playtest::kFrameSeconds);

// As shares of the screen: a spot that is free of controls during a run, and how near an edge the finger may slide.
constexpr Vec2 kRestingSpot{0.5f, 0.45f};
constexpr float kEdge = 0.03f;
// In screen widths a second: for each unit that the squad has yet to go, and at most.
constexpr float kFingerEagerness = 0.55f;
constexpr float kFingerTopSpeed = 1.5f;

}  // namespace

void Bot::Autoplay(int wins) {
    for (int tries = 1; wins > 0; ++tries) {
        if (!game.Locate("OnClickPauseBtn")) {
            ReturnToMenu(game);
            BuyUpgrades(game);
        }
        const Run run = PlayRun();
        if (run.won) {
            --wins;
            tries = 0;
        } else if (tries == kMostTriesPerLevel) {
            throw PlaytestFailure(fmt::format("the bot lost level {} {} times", run.level, tries));
        }
    }
    ReturnToMenu(game);
}

Bot::Run Bot::PlayRun(Steering steering) {
    if (!game.IsShown("GamePlay")) game.Tap("LevelStart");
    Run run{.level = SaturatedInt(Prefs_Manager::UserLevel() + 1.0)};
    BotSight sight;
    PutFingerDown();

    while (game.IsShown("GamePlay")) {
        if (run.seconds > kLongestRunSeconds) throw PlaytestFailure(fmt::format("level {} does not end", run.level));
        if (game.IsShown("CloseAd")) CloseAdvertisement();

        const TrackView& view = sight.Look(kSecondsBetweenLooks);
        run.largestSquad = std::max(run.largestSquad, view.soldiers);
        const float place = BestPlace(view);
        for (int frame = 0; frame < kFramesBetweenLooks; ++frame) {
            if (steering == Steering::On) SteerToward(place);
            game.Step();
        }
        run.seconds += kFramesBetweenLooks * Playtest::kFrameSeconds;
    }
    game.Release();

    run.won = game.IsShown("WinPanel");
    game.Report({"run",
                 {{"level", std::int64_t(run.level)},
                  {"won", run.won},
                  {"seconds", std::round(run.seconds * 10) / 10},
                  {"largestSquad", std::int64_t(run.largestSquad)}}});
    return run;
}

void Bot::PutFingerDown() {
    game.Release();
    game.Step();
    finger = kRestingSpot * Input::ScreenSize();
    game.Press(finger);
}

// Slides the finger for as long as the squad is seen to be off its place, so it needs no knowledge of the steering's
// gain.
void Bot::SteerToward(float x) {
    const float width = Input::ScreenSize().x;
    const float distance = x - LevelManager::Instance->playerController->movemntTrans->Position().x;
    const float speed = std::clamp(distance * kFingerEagerness, -kFingerTopSpeed, kFingerTopSpeed);
    finger.x += speed * width * float(Playtest::kFrameSeconds);
    if (finger.x < kEdge * width || finger.x > (1 - kEdge) * width) return PutFingerDown();
    game.MoveTo(finger);
}

void Bot::CloseAdvertisement() {
    game.Release();
    game.Tap("CloseAd");
    PutFingerDown();
}
