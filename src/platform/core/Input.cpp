/*
 * Turns the events a host posts into pointer, wheel and keyboard state that holds still for a
 * frame. Post only queues. BeginFrame clears the per-frame values, then takes events in order
 * until one is a press or a release, and leaves the rest for later frames. The getters read the
 * result; only the screen size changes outside that path, at once.
 */
#include "platform/core/Input.h"

#include <vector>

#include "platform/core/PerLaunch.h"

namespace {

struct State {
    std::vector<InputEvent> queue;
    Vec2 screenSize = kDefaultScreenSize;
    Vec2 position{0, 0};
    bool held = false, isTouch = false;

    // Of this frame.
    bool pressed = false, released = false, cancelled = false;
    float wheelNotches = 0;
    std::vector<Keystroke> keystrokes;

    void Take(const PointerEvent& event) {
        using Phase = PointerEvent::Phase;
        // A cancel brings no usable position, so the pointer stays where it last was.
        if (event.phase != Phase::Cancel) position = event.position;
        // A Down while held, or an Up without a press, changes only the position.
        if (event.phase == Phase::Down && !held) {
            held = pressed = true;
            isTouch = event.isTouch;
        } else if ((event.phase == Phase::Up || event.phase == Phase::Cancel) && held) {
            held = false;
            released = true;
            cancelled = event.phase == Phase::Cancel;
        }
    }
    void Take(const WheelEvent& event) { wheelNotches += event.notches; }
    void Take(const Keystroke& keystroke) { keystrokes.push_back(keystroke); }
};

PerLaunch<State> state;

}  // namespace

bool Input::PointerPressed() { return state->pressed; }
bool Input::PointerReleased() { return state->released; }
bool Input::PointerCancelled() { return state->cancelled; }
bool Input::PointerHeld() { return state->held; }
Vec2 Input::PointerPosition() { return state->position; }
bool Input::HasTouch() { return state->held && state->isTouch; }
float Input::WheelNotches() { return state->wheelNotches; }
std::span<const Keystroke> Input::Keystrokes() { return state->keystrokes; }
Vec2 Input::ScreenSize() { return state->screenSize; }

void Input::Post(InputEvent event) { state->queue.push_back(std::move(event)); }

void Input::SetScreenSize(Vec2 pixels) { state->screenSize = glm::max(pixels, Vec2(1)); }

void Input::BeginFrame() {
    state->pressed = state->released = state->cancelled = false;
    state->wheelNotches = 0;
    state->keystrokes.clear();

    // What follows a press or a release waits, so that the frame sees the pointer where that happened.
    auto next = state->queue.begin();
    // With Down, Move and Up queued together, one frame takes Down and the next takes Move and Up.
    for (; next != state->queue.end() && !state->pressed && !state->released; ++next) {
        std::visit([](const auto& event) { state->Take(event); }, *next);
    }
    state->queue.erase(state->queue.begin(), next);
}
