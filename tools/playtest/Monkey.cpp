/*
 * Feeds the game random input through a Playtest, one weighted choice at a time. Play keeps a
 * Referee alive around the whole loop, and GiveInput draws which action comes next. Chances,
 * places and durations all come from the one seeded stream, so an extra draw anywhere changes what
 * follows for the same seed.
 */
#include "playtest/Monkey.h"

#include "platform/core/Node.h"
#include "platform/ui/Control.h"
#include "platform/ui/Ui.h"
#include "playtest/Playtest.h"
#include "playtest/Referee.h"

namespace {

constexpr float kDoubleTapChance = 0.2f;

// Some lie just past a limit: -2147483649 is one below the smallest 32-bit integer, and 1e39 is
// beyond the largest float.
constexpr std::string_view kTexts[] = {
    "",
    "0",
    "-2147483649",
    "1e39",
    "1,5",
    "{}",
    "[[[[",
    "null",
    "<color=#F00>\\\"{0}",
    "\xC3\x28 \xF0\x9F\x8E\xAE \n\t",
    R"({"adGap": -1, "adAtLevel": 2147483647})",
    R"({"showIapPacks": true, "starterPackShowLevel": 1, "starterPackDurationHours": 3e38})",
};

std::vector<std::string> ControlsOnScreen(const Playtest& game) {
    std::vector<std::string> names;
    // A card on top takes the taps, so the nodes under it are left out. Choices are listed whether
    // shown or not, and TapControl drops those it cannot locate.
    if (const Card* card = game.GetHandset().GetOverlay().TopCard()) {
        for (const Card::Choice& choice : card->choices) names.push_back(choice.name);
        return names;
    }
    for (const Node* node : Ui::ShownNodes()) {
        if (node->Get<Control>()) names.push_back(node->Name());
    }
    return names;
}

}  // namespace

void Monkey::Play(int inputs) {
    const Referee referee(game);
    for (int input = 0; input < inputs; ++input) {
        GiveInput();
        if (game.GetHandset().GetDevice().quitRequested) game.Relaunch();
    }
}

void Monkey::GiveInput() {
    // The percentages must add up to 100, or some rolls would give no input. A roll of 60 becomes
    // 6 after TapControl's 54, then -4 after TapAnywhere's 10, so it taps anywhere.
    constexpr struct {
        int percent;
        void (Monkey::*give)();
    } kInputs[] = {{54, &Monkey::TapControl},  {10, &Monkey::TapAnywhere}, {14, &Monkey::Drag},
                   {4, &Monkey::Type},         {12, &Monkey::Wait},        {3, &Monkey::Suspend},
                   {3, &Monkey::ChangeNetwork}};
    int roll = random.Index(100);
    for (const auto& [percent, give] : kInputs) {
        if ((roll -= percent) < 0) return (this->*give)();
    }
}

// In a run the only control is the pause button, and a monkey that kept pressing it would never get to an outcome.
void Monkey::TapControl() {
    constexpr float kChanceToPause = 0.1f;
    std::vector<std::string> names = ControlsOnScreen(game);
    if (game.IsShown("GamePlay") && !random.Chance(kChanceToPause)) return Drag();

    while (!names.empty()) {
        const auto chosen = names.begin() + random.Index(int(names.size()));
        if (const std::optional<Vec2> point = game.Locate(*chosen)) return TapAt(*point);
        // A control that cannot be reached leaves the list, so the loop ends after as many tries
        // as there are names.
        names.erase(chosen);
    }
    TapAnywhere();
}

void Monkey::TapAnywhere() { TapAt(AnyPoint()); }

void Monkey::TapAt(Vec2 point) {
    for (int taps = random.Chance(kDoubleTapChance) ? 2 : 1; taps > 0; --taps) {
        game.Press(point);
        // This may be no frame at all, so that press and release reach the game together. The step
        // after the loop makes sure that at least one frame follows.
        StepUpTo(3);
        game.Release();
        StepUpTo(3);
    }
    game.Step();
}

// Now and then the finger stays down through whatever comes next.
void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    game.Press(from);
    const int frames = 1 + random.Index(60);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last frame's share is exactly 1, so the finger arrives at its goal.
        game.MoveTo(Lerp(from, to, float(frame) / float(frames)));
        game.Step();
    }
    if (random.Chance(0.9f)) game.Release();
}

void Monkey::Type() {
    // Playtest::Type throws when no field has the focus, which would end the play.
    if (Ui::HasTextFocus()) game.Type(kTexts[random.Index(std::size(kTexts))]);
    game.PressKey(Key(random.Index(int(Key::SelectAll) + 1)));
    game.GetHandset().Post(WheelEvent{random.Range(-3, 3)});
    game.Step();
}

// One wait in ten is a single frame that takes that long.
void Monkey::Wait() {
    const float seconds = random.Range(0, 3);
    if (random.Chance(0.1f)) return game.Step(seconds);
    game.Wait(seconds);
}

// Sometimes for long enough that an offer runs out.
void Monkey::Suspend() {
    constexpr float kTwoDays = 48 * 3600;
    game.Suspend(random.Range(0, random.Chance(0.1f) ? kTwoDays : 40));
}

void Monkey::ChangeNetwork() { game.SetOnline(random.Chance(0.75f)); }

void Monkey::StepUpTo(int frames) {
    // From none up to and including that many frames, drawn once before the loop.
    for (int left = random.Index(frames + 1); left > 0; --left) game.Step();
}

// Braces evaluate from left to right, so x is drawn before y on every compiler.
Vec2 Monkey::AnyPoint() { return Vec2{random.Range(0, 1), random.Range(0, 1)} * Input::ScreenSize(); }
