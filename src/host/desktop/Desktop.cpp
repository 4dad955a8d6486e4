/*
 * Runs the application in an SDL window, one frame per turn of a single loop. Each turn takes a
 * time step from the pacer, hands SDL's events to the handset, advances it, applies what its
 * device asks for and paints if there is reason to. Window events set the minimised and lostFocus
 * flags, which slow the loop, hold back painting and tell the handset that it is in the
 * background.
 */
#include "host/desktop/Desktop.h"

#include <csignal>

#include <SDL.h>
#include <malloc.h>

#include "host/desktop/FramePacer.h"
#include "host/desktop/InputMapping.h"
#include "host/desktop/WindowIcon.h"
#include "host/desktop/gl/GlRenderer.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
// Until the application names its own.
constexpr int kUsualFrameRate = 60;
constexpr int kBackgroundFrameRate = 30;

// Set from a signal handler, on any thread.
std::atomic<bool> toldToEnd = false;

void QuitNormallyOnSignals() {
    // The handler does no more than set a flag. Run reads it once a turn and returns, so
    // destructors still run.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = true; });
}

// Painting and synthesising need large buffers for a moment. Left to itself, the allocator would keep them for good.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    // Blocks from this size up are mapped on their own and go back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

std::filesystem::path Desktop::DefaultSaveFolder() {
    // SDL allocates the string, so SDL_free has to release it. The returned path is a copy made
    // before that happens.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "salvo-lane"), SDL_free);
    if (!path) throw std::runtime_error(std::string("no save folder (name one with --save): ") + SDL_GetError());
    return path.get();
}

Desktop::Desktop(const char* title, const AppDefinition& app, HandsetOptions options)
    : window(GlWindow::Kind::OnDisplay, title, options.screenSize), renderer(std::make_unique<GlRenderer>()) {
    QuitNormallyOnSignals();
    ReturnLargeBlocksToTheSystem();
    // The window may have been shrunk to fit the display, so the handset gets the size obtained,
    // not the one asked for.
    options.screenSize = ScreenPixels();
    // A string_view need not end in a null character, which SDL expects, hence the copy.
    options.hooks.openUrl = [](std::string_view url) { SDL_OpenURL(std::string(url).c_str()); };
    handset = std::make_unique<Handset>(app, std::move(options), mixer);

    // Without this hint the click that gives the window the focus would not reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window.Get(), kSmallestWidth, kSmallestHeight);
    SetWindowIcon(window.Get());
    SDL_ShowWindow(window.Get());
    // A late frame is better torn than held for a whole refresh, where the driver offers that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Defined here because the header only declares GlRenderer, and unique_ptr needs the whole type to
// delete it.
Desktop::~Desktop() = default;

void Desktop::Run() {
    FramePacer pacer(Now());
    while (!closed && !toldToEnd && !handset->GetDevice().quitRequested) {
        const double seconds = pacer.BeginFrame(Now(), FramePeriod());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        Input::SetScreenSize(ScreenPixels());
        handset->Frame(seconds);
        ObeyDevice();

        // With the focus, each turn paints. Without it, only a window event since the last
        // painting does. While minimised nothing is painted and needsRepaint stays set.
        if (!minimised && (!lostFocus || needsRepaint)) Paint();
        mixer.Update();
        // A late frame makes this negative, and then sleep_for returns at once.
        std::this_thread::sleep_for(Seconds(pacer.Due() - Now()));
    }
}

void Desktop::Paint() {
    // The swap is timed too, since OpenGL may put off the drawing until then.
    const double start = Now();
    renderer->Draw(handset->GetOverlay(), smoothing.IsOn());
    SDL_GL_SwapWindow(window.Get());
    smoothing.CountFrame(Now() - start);
    needsRepaint = false;
}

Vec2 Desktop::ScreenPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.Get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

double Desktop::FramePeriod() {
    // The background rate overrides the application's: a target of 120 still gives 1/30 s here. A
    // target of zero or less means the usual rate.
    if (minimised || lostFocus) return 1.0 / kBackgroundFrameRate;
    const int target = handset->GetDevice().targetFrameRate;
    return 1.0 / (target > 0 ? target : kUsualFrameRate);
}

void Desktop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
    // Whoever presses on the window is playing, even if nothing hands the focus back.
    if (event.type == SDL_MOUSEBUTTONDOWN) HandleWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);

    int width = 0, height = 0;
    SDL_GetWindowSize(window.Get(), &width, &height);
    if (const auto input = ToInputEvent(event, Vec2(width, height), ScreenPixels())) handset->Post(*input);
}

void Desktop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: lostFocus = true; break;
        // A window with the focus counts as visible, so this clears both flags. Handle also sends
        // mouse presses here.
        case SDL_WINDOWEVENT_FOCUS_GAINED: lostFocus = minimised = false; break;
        default: break;
    }
    // Set for kinds that the switch ignores as well, such as exposure or a new size, so that an
    // unfocused window is redrawn after them.
    needsRepaint = true;
    handset->SetInBackground(minimised || lostFocus);
}

void Desktop::ObeyDevice() {
    const StandInDevice& device = handset->GetDevice();
    // SDL is called only when the wish and its present state differ, not on each frame.
    if (device.wantsTextEntry != bool(SDL_IsTextInputActive())) {
        device.wantsTextEntry ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    device.screenStaysOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
