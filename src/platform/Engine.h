#pragma once

#include "platform/core/AppDefinition.h"
#include "platform/core/Host.h"

// One launch of an application, from its first scene to its last saved value. Only one exists at a time. The host hands
// in the passing of time and the input, so one seed and one script give one result.
class Engine {
public:
    Engine(const AppDefinition& app, Host services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Everything but drawing. While paused, only real time passes.
    void Frame(double realSeconds);

    bool Paused() const { return paused; }
    // As a phone does: the pause callback, saved values written, sound muted.
    void SetPaused(bool value);

private:
    Host host;
    bool paused = false;
};
