#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Input.h"

struct CanvasList;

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

// What the phone draws over the game: toasts, and cards, which take all input. It runs while the game is paused.
class Overlay {
public:
    void Show(std::shared_ptr<Card> card);
    void Close(const Card& card);
    // The card on top, or null.
    const Card* TopCard() const { return cards.empty() ? nullptr : cards.back().get(); }
    bool PausesApplication() const;

    void ShowToast(std::string text);

    void Advance(double seconds);
    void Handle(const PointerEvent& event);
    void Draw(CanvasList& list) const;

    // Where a choice of the top card is, in screen pixels.
    std::optional<Rect> ScreenAreaOf(std::string_view choiceName) const;

private:
    const Card::Choice* ChoiceAt(Vec2 screenPosition) const;

    std::vector<std::shared_ptr<Card>> cards;
    std::string pressedChoice;
    std::deque<std::string> toasts;
    double toastAge = 0;
};
