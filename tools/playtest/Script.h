#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "playtest/Monkey.h"

// Plays a script, a command a line. Blank lines and lines that begin with # are skipped.
class Script {
public:
    // Draws the current frame into a PNG file.
    using TakeShot = std::function<void(const std::string& file)>;

    Script(Playtest& playtest, std::ostream& printTo, TakeShot takeShot);

    // Throws a PlaytestFailure that names the line that failed. It ends early if the game is told to quit.
    void Run(std::istream& lines);

private:
    void RunLine(std::string_view command, std::string_view rest);
    void Until(std::string_view rest);
    void Drag(std::string_view rest);
    void Show();

    Playtest& game;
    std::ostream& output;
    TakeShot shoot;
    Monkey monkey;
};
