#include "host/standins/Overlay.h"

#include <algorithm>

#include "platform/render/CanvasList.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr double kToastSeconds = 2;
constexpr double kToastFadeSeconds = 0.2;
constexpr std::size_t kMostWaitingToasts = 8;

// In canvas units from the middle of the screen.
constexpr Rect kPageArea{{-450, -330}, {450, 620}};
constexpr Rect kTitleArea{{-400, 400}, {400, 560}};
constexpr Rect kBodyArea{{-380, -130}, {380, 380}};
constexpr Rect kStatusArea{{-400, -280}, {400, -160}};
constexpr Rect kFirstChoiceArea{{-320, -560}, {320, -410}};
constexpr float kChoicePitch = 190;
constexpr Rect kToastArea{{-470, -560}, {470, -430}};

constexpr Color kInk = Color::Hex(0x20263C);

Bitmap PaintRoundedBox(float) {
    constexpr int kSide = 96;
    constexpr float kRadius = 44;
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 255)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 fromCentre = glm::abs(Vec2(x, y) + 0.5f - kSide / 2.0f);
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

Transform CanvasToScreen() {
    return {.position = Vec3(Input::ScreenSize() / 2.0f, 0), .scale = Vec3(Canvas::PixelsPerUnit())};
}

Rect Lowered(Rect area, float distance) { return {area.min - Vec2(0, distance), area.max - Vec2(0, distance)}; }

// A hidden choice keeps its place, so that nothing moves under the player's finger when it appears.
Rect AreaOf(const Card& card, const Card::Choice& choice) {
    return Lowered(kFirstChoiceArea, kChoicePitch * float(&choice - card.choices.data()));
}

void DrawCard(const Card& card, std::string_view pressedChoice, CanvasList& list) {
    const Transform toScreen = CanvasToScreen();
    list.AddPicture(nullptr, {{0, 0}, Input::ScreenSize()}, {}, card.color);
    list.AddPicture(RoundedBox(), kPageArea, toScreen, kWhite.WithAlpha(0.14f));
    list.AddText(card.title, {.size = 96, .outline = 0.08f, .outlineColor = kInk}, kTitleArea, toScreen, kWhite);
    list.AddText(card.body, {.size = 54, .fit = TextStyle::Fit::Wrap}, kBodyArea, toScreen, kWhite);
    list.AddText(card.status, {.size = 60}, kStatusArea, toScreen, Color::Hex(0xFAD008));

    for (const Card::Choice& choice : card.choices) {
        if (!choice.shown) continue;
        constexpr float kLip = 14;
        const Rect face = Lowered(AreaOf(card, choice), choice.name == pressedChoice ? kLip : 0);
        list.AddPicture(RoundedBox(), Lowered(AreaOf(card, choice), kLip), toScreen, Color::Hex(0xAEB6CE));
        list.AddPicture(RoundedBox(), face, toScreen, kWhite);
        list.AddText(choice.label, {.size = 64}, face, toScreen, kInk);
    }
}

void DrawToast(const std::string& text, double age, CanvasList& list) {
    const float alpha = Clamp01(float(std::min(age, kToastSeconds - age) / kToastFadeSeconds));
    const Rect textArea{kToastArea.min + Vec2(40, 0), kToastArea.max - Vec2(40, 0)};
    list.AddPicture(RoundedBox(), kToastArea, CanvasToScreen(), kInk.WithAlpha(0.94f * alpha));
    list.AddText(text, {.size = 46, .markup = false}, textArea, CanvasToScreen(), kWhite.WithAlpha(alpha));
}

}  // namespace

void Overlay::Show(std::shared_ptr<Card> card) {
    cards.push_back(std::move(card));
    pressedChoice.clear();
}

void Overlay::Close(const Card& card) {
    std::erase_if(cards, [&](const std::shared_ptr<Card>& each) { return each.get() == &card; });
    pressedChoice.clear();
}

bool Overlay::PausesApplication() const {
    return std::ranges::any_of(cards, [](const std::shared_ptr<Card>& card) { return card->pausesApplication; });
}

void Overlay::ShowToast(std::string text) {
    if (toasts.size() < kMostWaitingToasts) toasts.push_back(std::move(text));
}

void Overlay::Advance(double seconds) {
    if (toasts.empty() || (toastAge += seconds) < kToastSeconds) return;
    toasts.pop_front();
    toastAge = 0;
}

void Overlay::Handle(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Move) return;
    const Card::Choice* choice = ChoiceAt(event.position);
    const bool tapped = event.phase == PointerEvent::Phase::Up && choice && choice->name == pressedChoice;
    pressedChoice = event.phase == PointerEvent::Phase::Down && choice ? choice->name : "";
    if (!tapped || !choice->onTap) return;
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
        return Rect{CanvasToScreen().Apply(Vec3(area.min, 0)), CanvasToScreen().Apply(Vec3(area.max, 0))};
    }
    return std::nullopt;
}

const Card::Choice* Overlay::ChoiceAt(Vec2 screenPosition) const {
    if (cards.empty()) return nullptr;
    const Vec2 position = CanvasToScreen().Unapply(Vec3(screenPosition, 0));
    for (const Card::Choice& choice : TopCard()->choices) {
        if (choice.shown && AreaOf(*TopCard(), choice).Contains(position)) return &choice;
    }
    return nullptr;
}
