/*
 * Turns the pointer state of each frame into presses, drags, clicks, hovers and wheel steps. A
 * press picks the control and the scroll view that the rest of the gesture works with. A drag past
 * the threshold turns the gesture into scrolling, which costs the control its click, and the
 * release ends both.
 */
#include "platform/ui/UiPointer.h"

#include "platform/core/Faults.h"
#include "platform/core/Input.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

namespace {
// In canvas units.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 140;
// The speed of a fling is averaged over about this long.
constexpr float kFlingMemorySeconds = 0.05f;

PerLaunch<UiPointer> pointer;
}  // namespace

UiPointer& UiPointer::Current() { return *pointer; }

void UiPointer::Update() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerPressed()) {
        Press(position);
    } else if (Input::PointerHeld()) {
        Drag(position);
    } else if (Input::PointerReleased()) {
        Release(position, Input::PointerCancelled());
    } else if (position != lastPosition) {
        hovered = Nearest<Control>(Ui::HitTest(position));
    }
    if (Input::WheelNotches() != 0) TurnWheel(position, Input::WheelNotches());
    // Comes last, because the hover test and Drag need the position of the previous frame.
    lastPosition = position;
}

void UiPointer::Press(Vec2 position) {
    Node* hit = Ui::HitTest(position);
    Control* control = Nearest<Control>(hit);
    // A control that is not interactable still ends the climb, so the press does not pass to a
    // control above it. Such a press, like one on nothing, also clears the selection.
    held = selected = control && control->interactable ? control : nullptr;
    hovered = nullptr;
    view = Nearest<ScrollView>(hit);
    pressPosition = position;
    scrollSpeed = 0;
    if (view) view->Halt();
    if (held) Guarded([&] { held->OnPointerDown(position); });
}

void UiPointer::Drag(Vec2 position) {
    if (!view || !view->IsRunning()) return;
    // Until scrolling starts, the distance counts from the press, so slow drags add up to the
    // threshold and the first step makes up for all of it. With 2 pixels per unit, that takes 48
    // pixels along the view's axis. After that, each frame adds its own step.
    const Vec2 from = scrolling ? lastPosition : pressPosition;
    const float distance = glm::dot(position - from, view->Axis()) / Canvas::PixelsPerUnit();
    if (!scrolling && (std::abs(distance) < kDragThreshold || !view->CanScroll())) return;

    scrolling = true;
    view->ScrollBy(distance);
    const float seconds = Time::RealDelta();
    // The weight grows with the frame time: a frame of 0.01 s counts for 0.2, so a speed of 0 and
    // a step at 500 units per second give 100. A frame of no length is left out, as it would
    // divide by zero.
    if (seconds > 0) scrollSpeed = Lerp(scrollSpeed, distance / seconds, seconds / kFlingMemorySeconds);
}

void UiPointer::Release(Vec2 position, bool cancelled) {
    const bool mayClick = !std::exchange(scrolling, false) && !cancelled;
    if (view && view->IsRunning() && !cancelled) view->Fling(scrollSpeed);
    view = nullptr;

    // Emptied before the callback, so Holds already answers false while the control handles the
    // release.
    Control* control = std::exchange(held, nullptr).Get();
    if (!control) return;
    // A click needs the release to land on the pressed control, which must still be interactable.
    // Otherwise the control still hears of the release, but with false.
    const bool clicked = mayClick && control->interactable && Nearest<Control>(Ui::HitTest(position)) == control;
    Guarded([&] { control->OnPointerUp(clicked); });
}

void UiPointer::TurnWheel(Vec2 position, float notches) const {
    if (ScrollView* under = Nearest<ScrollView>(Ui::HitTest(position))) {
        under->Halt();
        under->ScrollBy(-notches * kWheelStep);
    }
}
