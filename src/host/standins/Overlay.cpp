/*
 * Keeps the cards as a stack and the toasts as a queue, and draws both over the game. Only the
 * last card is drawn and takes pointer events. A tap is a Down and an Up on the same choice, with
 * pressedChoice carrying its name from one to the other. Layout is in canvas units, and AreaOf
 * serves drawing, hit testing and ScreenAreaOf alike, so a choice is tapped where it is seen.
 */
#include "host/standins/Overlay.h"

#include <algorithm>

#include "platform/render/CanvasList.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr double kToastSeconds = 2;
constexpr double kToastFadeSeconds = 0.2;
constexpr std::size_t kMostWaitingToasts = 8;

// In canvas units from the middle of the screen.
constexpr Rect kPageArea{{-450, -330}, {450, 560}};
constexpr Rect kBadgeArea{{-130, 450}, {130, 690}};
constexpr Rect kTitleArea{{-400, 280}, {400, 420}};
constexpr Rect kBodyArea{{-390, -150}, {390, 260}};
constexpr Rect kStatusArea{{-280, -280}, {280, -176}};
constexpr Rect kFirstChoiceArea{{-320, -560}, {320, -410}};
// From the top of one choice to the top of the next. A button is 150 high, which leaves 40 between
// two.
constexpr float kChoicePitch = 190;
// Below the buttons of every panel and card.
constexpr Rect kToastArea{{-440, -910}, {440, -790}};

constexpr Color kInk = Color::Hex(0x20263C);
constexpr Color kSoftInk = Color::Hex(0x515B80);
constexpr Color kGold = Color::Hex(0xFAD008);
constexpr float kLip = 14;

Bitmap PaintRoundedBox(float) {
    constexpr int kSide = 96;
    constexpr float kRadius = 44;
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 255)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 fromCentre = glm::abs(Vec2(x, y) + 0.5f - kSide / 2.0f);
            // The distance from the pixel's centre to the edge of a box that reaches 47 from the
            // middle; negative is inside. Alpha falls from full to clear across one pixel at the
            // edge. In a middle row the outermost pixel is 47.5 out and clear, while the next, at
            // 46.5, is solid.
            const float outside = glm::length(glm::max(fromCentre - (kSide / 2 - 1 - kRadius), 0.0f)) - kRadius;
            bitmap.pixels[(y * kSide + x) * 4 + 3] = std::uint8_t(255 * Clamp01(0.5f - outside));
        }
    }
    return bitmap;
}

const Sprite* RoundedBox() {
    static const Sprite sprite{"RoundedBox", {96, 96}, {46, 46, 46, 46}, PaintRoundedBox};
    return &sprite;
}

// White at the top and clear at the bottom.
Bitmap PaintFade(float) {
    constexpr int kRows = 256;
    Bitmap bitmap{1, kRows, std::vector<std::uint8_t>(kRows * 4, 255)};
    // With 256 rows each gets an alpha of its own, from 255 in row 0 to 0 in row 255.
    for (int y = 0; y < kRows; ++y) bitmap.pixels[y * 4 + 3] = std::uint8_t(kRows - 1 - y);
    return bitmap;
}

const Sprite* Fade() {
    static const Sprite sprite{"CardFade", {1, 256}, {}, PaintFade};
    return &sprite;
}

Rect Lowered(Rect area, float distance) { return {area.min - Vec2(0, distance), area.max - Vec2(0, distance)}; }

// A hidden choice keeps its place, so that nothing moves under the player's finger when it appears.
Rect AreaOf(const Card& card, const Card::Choice& choice) {
    // The index comes from the address, so the choice must be an element of this card's vector and
    // not a copy. The third one, at index 2, lies 380 units below the first.
    return Lowered(kFirstChoiceArea, kChoicePitch * float(&choice - card.choices.data()));
}

// An outlined box on a darker lip, which a pressed one has sunk onto. Answers the area of its face.
Rect DrawSlab(Rect area, Color color, CanvasList& list, bool pressed = false) {
    constexpr float kOutline = 6;
    constexpr float kLipDarkness = 0.3f;
    const Rect face = Lowered(area, pressed ? kLip : 0);
    const Rect lip = Lowered(area, kLip);
    // Drawn from back to front. The outline reaches from the bottom of the lip to the top of the
    // face, so it gets 14 units shorter when the face is pressed down.
    list.AddPicture(RoundedBox(), {lip.min - kOutline, face.max + kOutline}, Canvas::ToScreen(), kInk);
    list.AddPicture(RoundedBox(), lip, Canvas::ToScreen(), Lerp(color, kInk, kLipDarkness));
    list.AddPicture(RoundedBox(), face, Canvas::ToScreen(), color);
    return face;
}

void DrawCard(const Card& card, std::string_view pressedChoice, CanvasList& list) {
    const Transform toScreen = Canvas::ToScreen();
    const Rect screen{{0, 0}, Input::ScreenSize()};
    list.AddPicture(nullptr, screen, {}, card.color);
    list.AddPicture(Fade(), screen, {}, kWhite.WithAlpha(0.35f));

    DrawSlab(kPageArea, kWhite, list);
    list.AddText(card.badge, {.size = 136}, DrawSlab(kBadgeArea, kGold, list), toScreen, kInk);
    list.AddText(card.title, {.size = 92}, kTitleArea, toScreen, kInk);
    list.AddText(card.body, {.size = 52, .fit = TextStyle::Fit::Wrap}, kBodyArea, toScreen, kSoftInk);
    if (!card.status.empty()) {
        list.AddPicture(RoundedBox(), kStatusArea, toScreen, card.color);
        list.AddText(card.status, {.size = 56}, kStatusArea, toScreen, kWhite);
    }

    for (const Card::Choice& choice : card.choices) {
        if (!choice.shown) continue;
        const Rect face = DrawSlab(AreaOf(card, choice), kWhite, list, choice.name == pressedChoice);
        list.AddText(choice.label, {.size = 64}, face, toScreen, kInk);
    }
}

void DrawToast(const std::string& text, double age, CanvasList& list) {
    constexpr float kRim = 4;
    // Fades in over the first 0.2 seconds and out over the last: at an age of 0.1 or 1.9 alpha is
    // one half.
    const float alpha = Clamp01(float(std::min(age, kToastSeconds - age) / kToastFadeSeconds));
    const Rect textArea{kToastArea.min + Vec2(40, 0), kToastArea.max - Vec2(40, 0)};
    list.AddPicture(RoundedBox(), {kToastArea.min - kRim, kToastArea.max + kRim}, Canvas::ToScreen(),
                    kWhite.WithAlpha(alpha));
    list.AddPicture(RoundedBox(), kToastArea, Canvas::ToScreen(), kInk.WithAlpha(alpha));
    list.AddText(text, {.size = 46, .markup = false}, textArea, Canvas::ToScreen(), kWhite.WithAlpha(alpha));
}

}  // namespace

void Overlay::Show(std::shared_ptr<Card> card) {
    cards.push_back(std::move(card));
    // A press begun on the card beneath must not end as a tap on the new one, should both have a
    // choice of that name.
    pressedChoice.clear();
}

void Overlay::Close(const Card& card) {
    // Matched by address, so the card need not be on top. The stack may hold the last reference,
    // so the card may be gone after this line.
    std::erase_if(cards, [&](const std::shared_ptr<Card>& each) { return each.get() == &card; });
    pressedChoice.clear();
}

bool Overlay::PausesApplication() const {
    // A covered card counts too, so the application stays paused until the last pausing card is
    // closed.
    return std::ranges::any_of(cards, [](const std::shared_ptr<Card>& card) { return card->pausesApplication; });
}

void Overlay::ShowToast(std::string text) {
    // The toast on screen is one of the eight; what comes while the queue is full is dropped.
    if (toasts.size() < kMostWaitingToasts) toasts.push_back(std::move(text));
}

void Overlay::Advance(double seconds) {
    // Age grows only while there is a toast, as the empty test comes first. One long step removes
    // a single toast, and the next starts from 0.
    if (toasts.empty() || (toastAge += seconds) < kToastSeconds) return;
    toasts.pop_front();
    toastAge = 0;
}

void Overlay::Handle(const PointerEvent& event) {
    // Movement leaves the press alone, so a finger that slides off a button and comes back before
    // the release still taps it.
    if (event.phase == PointerEvent::Phase::Move) return;
    const Card::Choice* choice = ChoiceAt(event.position);
    // Must be settled before the next line overwrites pressedChoice. Only Down stores a name; any
    // other phase clears it, so a cancelled touch taps nothing.
    const bool tapped = event.phase == PointerEvent::Phase::Up && choice && choice->name == pressedChoice;
    pressedChoice = event.phase == PointerEvent::Phase::Down && choice ? choice->name : "";
    if (!tapped || !choice->onTap) return;
    // The callback may close its own card, and this reference keeps the card alive until the call
    // returns.
    const std::shared_ptr<Card> keptForTheCall = cards.back();
    const std::function<void()> onTap = choice->onTap;  // It may change the card.
    onTap();
}

void Overlay::Draw(CanvasList& list) const {
    if (const Card* card = TopCard()) DrawCard(*card, pressedChoice, list);
    if (!toasts.empty()) DrawToast(toasts.front(), toastAge, list);
}

std::optional<Rect> Overlay::ScreenAreaOf(std::string_view choiceName) const {
    if (cards.empty()) return std::nullopt;
    for (const Card::Choice& choice : TopCard()->choices) {
        if (!choice.shown || choice.name != choiceName) continue;
        const Rect area = AreaOf(*TopCard(), choice);
        return Rect{Canvas::ToScreen().Apply(Vec3(area.min, 0)), Canvas::ToScreen().Apply(Vec3(area.max, 0))};
    }
    return std::nullopt;
}

const Card::Choice* Overlay::ChoiceAt(Vec2 screenPosition) const {
    if (cards.empty()) return nullptr;
    // The pointer comes in pixels and the areas are in canvas units, so the position goes back
    // through the transform used for drawing.
    const Vec2 position = Canvas::ToScreen().Unapply(Vec3(screenPosition, 0));
    for (const Card::Choice& choice : TopCard()->choices) {
        if (choice.shown && AreaOf(*TopCard(), choice).Contains(position)) return &choice;
    }
    return nullptr;
}
