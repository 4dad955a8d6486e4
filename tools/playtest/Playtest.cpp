/*
 * Runs the game on a simulated Handset and gives a test the hands, eyes and clock of a player.
 * Launch must come first, since whatever needs the handset throws without it. Input is only
 * posted, and the game gets to act on it in Step, which moves the clock, runs a frame and turns
 * new faults into a PlaytestFailure. Waiting is therefore counted in frames and not in real time.
 * What the game sends out comes back through Report and the log hook.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "content/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Faults.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr double kTapTimeout = 10;
constexpr double kTicksPerSecond = 1e7;
// The simulated phone's clock starts at noon on 1 January 2025.
constexpr std::int64_t kFirstTicks = 638'713'296'000'000'000;

// Where a finger tries a control, as shares of its area: the middle, and then around it in case that is covered.
constexpr Vec2 kAimingPoints[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}};

// Rounds to the nearest frame, so less than half a frame is none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds / Playtest::kFrameSeconds); }

// A node counts as containing itself, and a null node is contained in nothing.
bool Contains(const Node& ancestor, const Node* node) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

std::optional<Vec2> ReachablePoint(const Node& control) {
    const UiRect* rect = control.Get<UiRect>();
    if (!rect) return std::nullopt;
    const Rect area = rect->ScreenArea();
    // The first point wins that is on the screen and where the topmost control is this one or
    // something inside it. On an area from x 100 to 300, a share of 0.2 is tried at 140.
    for (const Vec2& share : kAimingPoints) {
        const Vec2 point = area.min + area.Size() * share;
        if (Rect{{0, 0}, Input::ScreenSize()}.Contains(point) && Contains(control, Ui::ControlAt(point))) return point;
    }
    return std::nullopt;
}

}  // namespace

// Stands in for the phone's speaker: it makes no sound and reports the name of each clip as an
// event, if events are wanted. It belongs to the Playtest and serves every handset that is
// launched.
class Playtest::Loudspeaker final : public AudioOutput {
public:
    explicit Loudspeaker(Playtest& owner) : playtest(owner) {}

    void Play(Voice, const AudioClip& clip, float, bool) override {
        if (playtest.options.reportsEvents) playtest.Report({"sound", {{"name", clip.name}}});
    }

private:
    Playtest& playtest;
};

Playtest::Playtest(PlaytestOptions playtestOptions)
    : options(std::move(playtestOptions)), loudspeaker(std::make_unique<Loudspeaker>(*this)) {}

// The handset goes while the other members still exist, because its hooks use the clock, the log
// and the events.
Playtest::~Playtest() { Quit(); }

void Playtest::Launch() {
    HandsetOptions phone{options.dataFolder, options.saveFolder, options.screenSize, options.seed, /*simulated=*/true};
    // phoneSeconds is not reset by a launch, so the clock runs on through Relaunch. After 90 s it
    // stands 900,000,000 ticks past the start.
    phone.hooks.localClockTicks = [this] { return kFirstTicks + std::llround(phoneSeconds * kTicksPerSecond); };
    phone.hooks.writeLog = [this](LogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex);
        logLines.emplace_back(line);
    };
    if (options.reportsEvents) phone.onEvent = [this](HostEvent event) { Report(std::move(event)); };

    // Counting from 0 makes a fault during the construction below fail the launch itself.
    knownFaults = 0;
    handset =
        std::make_unique<Handset>(options.app ? *options.app : DefineGame(options.dataFolder), phone, *loudspeaker);
    ThrowOnFault();
}

void Playtest::Quit() { handset.reset(); }

void Playtest::Relaunch() {
    Quit();
    Launch();
}

Handset& Playtest::GetHandset() const {
    if (!handset) throw PlaytestFailure("the game is not launched");
    return *handset;
}

void Playtest::ThrowOnFault() {
    // The new count is stored before the throw, so the same fault is not thrown again at the next
    // check.
    if (std::exchange(knownFaults, Faults::Count()) != Faults::Count()) {
        throw PlaytestFailure("fault in a callback: " + Faults::Last());
    }
}

// --- Time

void Playtest::Step(double realSeconds) {
    // The clock moves first, so the frame already sees the time at its end. The fault check comes
    // last and so covers afterFrame too.
    phoneSeconds += realSeconds;
    GetHandset().Frame(realSeconds);
    if (options.afterFrame) options.afterFrame();
    ThrowOnFault();
}

void Playtest::Wait(double seconds) {
    for (std::int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Playtest::WaitFor(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first frame and again after the last, so a timeout of 0
    // is a single look without a frame.
    for (std::int64_t frames = FramesIn(timeout); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Playtest::Until(std::string_view name, double timeout) {
    if (!WaitFor([&] { return IsShown(name); }, timeout)) {
        throw PlaytestFailure(fmt::format("'{}' was not shown within {} s", name, timeout));
    }
}

// --- The player's hands

void Playtest::Tap(std::string_view name) {
    // A control that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> point;
    const auto isSteady = [&] {
        // Two looks in a row must find the control, which takes at least one frame. A move by 3
        // across and 4 down is a distance of 5 and means another look, and a control that vanishes
        // starts over.
        const std::optional<Vec2> before = std::exchange(point, Locate(name));
        constexpr float kLargestDrift = 4;
        return point && before && glm::distance(*point, *before) <= kLargestDrift;
    };
    if (!WaitFor(isSteady, kTapTimeout)) {
        throw PlaytestFailure(
            fmt::format("'{}' is {}", name, IsShown(name) ? "covered or not a control" : "not shown"));
    }
    // Press and release get a frame each, so the game sees the finger down before it is lifted.
    Press(*point);
    Step();
    Release();
    Step();
}

void Playtest::Drag(float screenWidths, double seconds) {
    const Vec2 screen = Input::ScreenSize();
    const Vec2 travel{screenWidths * screen.x, 0};
    // Centres the path on the screen: half of a width of 1000 runs from 250 to 750. A negative
    // distance starts at the right and goes left.
    const Vec2 start = (screen - travel) / 2.0f;
    Press(start);
    Step();
    // At least one move, so that a drag of 0 seconds still covers its distance.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        MoveTo(start + travel * (float(frame) / float(frames)));
        Step();
    }
    Release();
    Step();
}

void Playtest::Type(std::string_view text) {
    if (!Ui::HasTextFocus()) throw PlaytestFailure("no input field has the focus");
    // Selecting and deleting first makes the text replace what was in the field. An empty text
    // just clears it.
    PressKey(Key::SelectAll);
    PressKey(Key::Backspace);
    if (!text.empty()) GetHandset().Post(Keystroke(std::string(text)));
    Step();
}

void Playtest::Press(Vec2 position) {
    // The position is remembered here and in MoveTo, so that Release lifts the finger where it
    // last was.
    GetHandset().Post(PointerEvent{PointerEvent::Phase::Down, pointer = position, true});
}

void Playtest::MoveTo(Vec2 position) {
    GetHandset().Post(PointerEvent{PointerEvent::Phase::Move, pointer = position, true});
}

void Playtest::Release() { GetHandset().Post(PointerEvent{PointerEvent::Phase::Up, pointer, true}); }

void Playtest::PressKey(Key key) { GetHandset().Post(Keystroke(key)); }

// --- The phone

void Playtest::Suspend(double seconds) {
    GetHandset().SetInBackground(true);
    // The whole absence is one long frame, spent in the background.
    Step(seconds);
    GetHandset().SetInBackground(false);
    // Coming back happens after the check in Step, so its faults need one of their own.
    ThrowOnFault();
}

void Playtest::SetOnline(bool online) { GetHandset().GetDevice().online = online; }

// Only the clock jumps: no frame runs, and the game notices when it next asks for the time.
void Playtest::ShiftClock(double seconds) { phoneSeconds += seconds; }

// --- The player's eyes

std::vector<ShownObject> Playtest::Shown() const {
    std::vector<ShownObject> shown;
    for (const Node* node : Ui::ShownNodes()) {
        const Label* label = node->Get<Label>();
        // An object without a label has no text, which differs from a label that is empty.
        shown.push_back({node->Name(), label ? std::optional(label->Text()) : std::nullopt});
    }
    if (const Card* card = GetHandset().GetOverlay().TopCard()) {
        shown.insert(
            shown.end(),
            {{card->name}, {"CardTitle", card->title}, {"CardBody", card->body}, {"CardStatus", card->status}});
        for (const Card::Choice& choice : card->choices) {
            if (choice.shown) shown.push_back({choice.name});
        }
    }
    return shown;
}

bool Playtest::IsShown(std::string_view name) const {
    // Without a card, the names in Shown are just those of the nodes, so the line below gives the
    // same answer without copying the texts.
    if (GetHandset().GetOverlay().TopCard()) return std::ranges::count(Shown(), name, &ShownObject::name) > 0;
    return std::ranges::any_of(Ui::ShownNodes(), [&](const Node* node) { return node->Name() == name; });
}

std::string Playtest::TextOf(std::string_view name) const {
    for (const ShownObject& object : Shown()) {
        // The first match with a text wins, and nodes come before the parts of a card.
        if (object.name == name && object.text) return *object.text;
    }
    throw PlaytestFailure(fmt::format("no label '{}' is shown", name));
}

std::optional<Vec2> Playtest::Locate(std::string_view name) const {
    // While a card is up, only its own areas can be found, so whatever lies beneath counts as out
    // of reach.
    if (const Overlay& overlay = GetHandset().GetOverlay(); overlay.TopCard()) {
        const std::optional<Rect> area = overlay.ScreenAreaOf(name);
        return area ? std::optional(area->Centre()) : std::nullopt;
    }
    for (const Node* node : Ui::ShownNodes()) {
        if (node->Name() != name) continue;
        // Several nodes may share a name, so a covered one does not end the search.
        if (const std::optional<Vec2> point = ReachablePoint(*node)) return point;
    }
    return std::nullopt;
}

// --- What left the game

std::vector<HostEvent> Playtest::Events(std::string_view kind) const {
    // Finds nothing when options.onEvent is set, since Report then hands events over instead of
    // keeping them.
    std::vector<HostEvent> found;
    std::ranges::copy_if(events, std::back_inserter(found), [&](const HostEvent& event) { return event.kind == kind; });
    return found;
}

std::vector<std::string> Playtest::LogLines() const {
    const std::lock_guard lock(logMutex);
    return logLines;
}

void Playtest::ClearEvents() {
    events.clear();
    // The lock guards the log lines alone; the events are cleared without it.
    const std::lock_guard lock(logMutex);
    logLines.clear();
}

void Playtest::Report(HostEvent event) {
    // The handset is still null while it is being built, so events from its construction carry the
    // time 0.
    event.t = handset ? handset->Clock() : 0;
    if (options.onEvent) {
        options.onEvent(std::move(event));
    } else {
        events.push_back(std::move(event));
    }
}
