#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/standins/Card.h"
#include "platform/core/Input.h"

struct CanvasList;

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
