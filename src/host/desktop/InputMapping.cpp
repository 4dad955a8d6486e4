/*
 * Translates SDL events into the game's input events and answers nothing for those without a
 * meaning. Pointer positions are turned to count up from the bottom and scaled to pixels. Key
 * presses give editing commands or pasted text, while typed characters arrive separately as text
 * input.
 */
#include "host/desktop/InputMapping.h"

#include <SDL.h>

namespace {

// An empty clipboard counts as no keystroke. SDL owns the allocation, so it is copied and then
// released with SDL_free.
std::optional<Keystroke> ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text;
    SDL_free(text);
    return copy.empty() ? std::nullopt : std::optional<Keystroke>(std::move(copy));
}

std::optional<Keystroke> ToKeystroke(const SDL_Keysym& key) {
    // Other keys fall through to the switch below, so Ctrl with Left still means Left.
    if (key.mod & (KMOD_CTRL | KMOD_GUI)) {
        if (key.sym == SDLK_a) return Key::SelectAll;
        if (key.sym == SDLK_v) return ClipboardText();
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 screenPixels) {
    using Phase = PointerEvent::Phase;
    // Generic because button and motion events are different structs that share the fields x, y
    // and which.
    const auto pointer = [&](Phase phase, const auto& mouse) {
        // In a window of 400 by 800 points with 800 by 1600 pixels, a press at (100, 200) becomes
        // (100, 600) and then (200, 1200).
        const Vec2 position = Vec2(mouse.x, windowPoints.y - mouse.y) * (screenPixels / windowPoints);
        return PointerEvent{phase, position, mouse.which == SDL_TOUCH_MOUSEID};
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button);
        case SDL_MOUSEMOTION: return pointer(Phase::Move, event.motion);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_TEXTINPUT: return Keystroke(std::string(event.text.text));
        case SDL_KEYDOWN: return ToKeystroke(event.key.keysym);
        default: return std::nullopt;
    }
}
