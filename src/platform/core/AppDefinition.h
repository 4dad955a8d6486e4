#pragma once

#include <functional>
#include <vector>

// An application, as the engine launches it.
struct AppDefinition {
    using Steps = std::vector<std::function<void()>>;

    // The builders of the scenes, by build index. A launch begins with scene 0.
    Steps scenes;

    // Start-up hooks, in the order they run.
    Steps atRegistration;
    Steps beforeFirstScene;
    Steps afterFirstScene;
};
