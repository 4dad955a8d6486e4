#pragma once

#include <filesystem>
#include <memory>

#include "host/desktop/GlWindow.h"
#include "host/desktop/SmoothingSwitch.h"
#include "host/desktop/audio/Mixer.h"
#include "host/standins/Handset.h"

class GlRenderer;
union SDL_Event;

// A handset in a window, with the machine's pointer, keyboard, loudspeaker and clock.
class Desktop {
public:
    // The user's own; it is made if it is missing.
    static std::filesystem::path DefaultSaveFolder();

    // Throws a line for the user when there is no display or no OpenGL ES 3, and whatever a Handset throws.
    Desktop(const char* title, const AppDefinition& app, HandsetOptions options);
    ~Desktop();

    // Until the window is closed, the application quits or the process is told to end.
    void Run();

private:
    void Paint();
    Vec2 ScreenPixels() const;
    double FramePeriod();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ObeyDevice();

    GlWindow window;
    std::unique_ptr<GlRenderer> renderer;
    Mixer mixer;
    std::unique_ptr<Handset> handset;

    SmoothingSwitch smoothing;
    bool closed = false;
    bool minimised = false;
    // Not the same as lacking the focus: without a window manager it may never be given.
    bool lostFocus = false;
    bool needsRepaint = false;
};
