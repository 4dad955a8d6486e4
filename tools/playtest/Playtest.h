#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "host/standins/Handset.h"
#include "platform/core/Input.h"

// Something a script asked for did not happen, or the game had a fault.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ShownObject {
    std::string name;
    // On labels only.
    std::optional<std::string> text;
};

struct PlaytestOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize = kDefaultScreenSize;
    // Launched in place of the game, for tests of the platform or of one subsystem.
    std::optional<AppDefinition> app;
    // Takes the events as they come; without it they are kept for Events().
    HostEventSink onEvent;
    // Off to measure allocations: sounds and vibrations are then not even put into words.
    bool reportsEvents = true;
    // For whoever draws or measures every frame, whatever is playing.
    std::function<void()> afterFrame;
};

// Runs the real game on a simulated clock of 60 frames a second with no display, and acts on it only as a player can.
class Playtest {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Playtest(PlaytestOptions playtestOptions);
    ~Playtest();

    void Launch();
    void Quit();
    // The phone's clock goes on across launches.
    void Relaunch();

    // --- Time. All throw a PlaytestFailure when a callback of the game throws.

    void Step(double realSeconds = kFrameSeconds);
    void Wait(double seconds);
    // Until an interface object of that name is shown.
    void Until(std::string_view name, double timeout = 60);
    // Answers whether the condition came true in time.
    bool WaitFor(const std::function<bool()>& condition, double timeout = 60);

    // --- The player's hands

    // Waits up to 10 s until the control is shown and nothing covers it, then presses and releases the pointer on it.
    void Tap(std::string_view name);
    // Holds the pointer, moves it by `screenWidths` over `seconds`, and lets go.
    void Drag(float screenWidths, double seconds);
    // Replaces the text of the focused input field.
    void Type(std::string_view text);
    // These take effect in the next frame and run none. Positions are screen pixels from the bottom left.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void PressKey(Key key);

    // --- The phone

    void Suspend(double seconds);
    void SetOnline(bool online);
    // Sets the phone's clock forward or back, with no frames.
    void ShiftClock(double seconds);

    // --- The player's eyes

    // In tree order, then what the phone shows over the game.
    std::vector<ShownObject> Shown() const;
    bool IsShown(std::string_view name) const;
    // Of the first shown label of that name; throws if there is none.
    std::string TextOf(std::string_view name) const;
    // A point at which a press would reach that control now.
    std::optional<Vec2> Locate(std::string_view name) const;

    // --- What left the game, since it was last cleared

    std::vector<HostEvent> Events(std::string_view kind) const;
    // The lines of the engine log; the loading scene switches that off.
    std::vector<std::string> LogLines() const;
    void ClearEvents();
    // Stamps the event with the time and treats it like the game's own.
    void Report(HostEvent event);

    Handset& GetHandset() const;

    // Read at each launch.
    PlaytestOptions options;

private:
    class Loudspeaker;

    void ThrowOnFault();

    std::unique_ptr<Loudspeaker> loudspeaker;
    std::unique_ptr<Handset> handset;
    double phoneSeconds = 0;
    Vec2 pointer{0, 0};
    int knownFaults = 0;
    std::vector<HostEvent> events;
    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
};
