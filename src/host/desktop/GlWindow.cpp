/*
 * Opens a hidden, resizable SDL window with an OpenGL ES 3 context. The first window starts SDL's
 * video with a driver that suits its kind, and later ones reuse it. The context's attributes are
 * set before the window is created, because SDL reads them then. If video, window or context
 * cannot be had, an exception carries the reason.
 */
#include "host/desktop/GlWindow.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace {

// Room for a title bar, on a display that is too small for the whole window.
constexpr float kTitleBarHeight = 48;

// A variable that is not set reads as empty, so callers need only one test for both.
std::string Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

[[noreturn]] void ThrowNoDisplay() {
    throw std::runtime_error("no display to open a window on (looked at DISPLAY=\"" + Variable("DISPLAY") +
                             "\" and WAYLAND_DISPLAY=\"" + Variable("WAYLAND_DISPLAY") + "\")");
}

[[noreturn]] void ThrowNoContext() {
    // Null when video did not start. Only the offscreen kind gets here in that state, which is why
    // the message then names that driver.
    const char* driver = SDL_GetCurrentVideoDriver();
    throw std::runtime_error(std::string("no OpenGL ES 3 context from the video driver ") +
                             (driver ? driver : "offscreen") + ": " + SDL_GetError());
}

// Left to choose, SDL would settle for a driver that shows nothing.
std::string DisplayDrivers() {
    // The user's own choice wins, even when neither display variable is set.
    if (const std::string chosen = Variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    const bool hasX11 = !Variable("DISPLAY").empty(), hasWayland = !Variable("WAYLAND_DISPLAY").empty();
    if (!hasX11 && !hasWayland) ThrowNoDisplay();
    return !hasWayland ? "x11" : !hasX11 ? "wayland" : "x11,wayland";
}

Vec2 FitToDisplay(Vec2 size) {
    SDL_Rect usable;
    // Both sides shrink by one factor, which keeps the proportions. A size of 1000 by 2000 on a
    // usable 1920 by 1048 gives min(1.92, 1000 / 2000) = 0.5, so 500 by 1000. If the bounds are
    // unknown the size stays as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) return size;
    return glm::floor(size * std::min(usable.w / size.x, (usable.h - kTitleBarHeight) / size.y));
}

void AskForEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// For the rest of the process: Mesa's driver leaks when it is unloaded.
void StartVideo(GlWindow::Kind kind) {
    const bool onDisplay = kind == GlWindow::Kind::OnDisplay;
    // The override priority is needed for the offscreen kind: an ordinary hint would lose to
    // SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, onDisplay ? DisplayDrivers().c_str() : "offscreen",
                            SDL_HINT_OVERRIDE);
    // Otherwise SDL would install its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) onDisplay ? ThrowNoDisplay() : ThrowNoContext();
    AskForEs3();
    // This holds a reference of its own, so the library stays loaded when the last window closes.
    if (SDL_GL_LoadLibrary(nullptr) != 0) ThrowNoContext();
}

SDL_Window* OpenWindow(GlWindow::Kind kind, const char* title, Vec2 size) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo(kind);
    if (kind == GlWindow::Kind::OnDisplay) size = FitToDisplay(size);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// The context is declared after the window, so it is made from it and destroyed before it. A
// window that failed leaves the context null, and one check covers both.
GlWindow::GlWindow(Kind kind, const char* title, Vec2 size)
    : window(OpenWindow(kind, title, size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) ThrowNoContext();
}
