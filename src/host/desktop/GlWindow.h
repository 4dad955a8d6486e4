#pragma once

#include <memory>

#include "platform/core/Math.h"

struct SDL_Window;

// A window and its OpenGL ES 3 context, which is current for as long as this lives. All the windows of
// a process are of one kind.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    // Throws a line that says what is missing. On a display the window is hidden until it is shown through SDL.
    GlWindow(Kind kind, const char* title, Vec2 size);

    SDL_Window* Get() const { return window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
