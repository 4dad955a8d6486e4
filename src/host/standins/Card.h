#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color.h"

// A full-screen page of the stand-in phone, such as an advertisement. Whoever shows it may change it while it is up.
struct Card {
    struct Choice {
        // What a script taps.
        std::string name;
        std::string label;
        std::function<void()> onTap;
        bool shown = true;
    };

    std::string name;
    // A letter or two over the title.
    std::string badge;
    std::string title;
    std::string body;
    // Under the body, for a countdown.
    std::string status;
    Color color = Color::Hex(0x3B4A9E);
    std::vector<Choice> choices;
    bool pausesApplication = true;
};
