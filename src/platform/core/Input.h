#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/core/Math.h"

inline constexpr Vec2 kDefaultScreenSize{540, 960};

// Screen positions are in pixels from the bottom left corner.
struct PointerEvent {
    // Cancel is a release that must not click: the application lost the pointer.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase;
    Vec2 position;
    bool isTouch = false;
};

// Positive notches scroll toward the top.
struct WheelEvent {
    float notches;
};

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, SelectAll };

// Typed text (UTF-8) or an editing key.
using Keystroke = std::variant<std::string, Key>;
using InputEvent = std::variant<PointerEvent, WheelEvent, Keystroke>;

// The primary pointer (a touch or the left mouse button) and the keyboard, as they stand in this frame.
namespace Input {

bool PointerPressed();
bool PointerReleased();
bool PointerCancelled();
// True in the frame of the press, false in that of the release.
bool PointerHeld();
Vec2 PointerPosition();
// Held, and by a finger.
bool HasTouch();

float WheelNotches();
std::span<const Keystroke> Keystrokes();

Vec2 ScreenSize();

// For the host. A frame takes one press or release at most, so the quickest tap still lasts two frames.
void Post(InputEvent event);
void SetScreenSize(Vec2 pixels);

// For the engine.
void BeginFrame();

}  // namespace Input
