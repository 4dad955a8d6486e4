/*
 * Moves the content along one axis and lets it glide after a fling. Update turns the speed into
 * steps for ScrollBy, which keeps the content between 0 and Travel and halts at either end.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace {
constexpr float kGlideDrag = 5;
constexpr float kRestingSpeed = 20;
}  // namespace

void ScrollView::Update() {
    // When the travel has shrunk, a step of 0 runs just the clamp and brings the content back
    // within bounds.
    if (const float travel = Travel(); travel < std::exchange(lastTravel, travel)) ScrollBy(0);
    if (std::abs(speed) < kRestingSpeed) return;
    ScrollBy(speed * Time::RealDelta());
    // Decays with time and not by frame: after a second, exp(-5), less than 1% of the speed, is
    // left.
    speed *= std::exp(-kGlideDrag * Time::RealDelta());
}

void ScrollView::ScrollBy(float distance) {
    if (!content) return;
    const Vec2 position = content->AnchoredPosition();
    const float scrolled = glm::dot(position, Axis());
    const float allowed = std::clamp(scrolled + distance, 0.0f, Travel());
    if (allowed != scrolled + distance) Halt();
    // Replaces only the part along the axis, so the position across it is kept.
    content->SetAnchoredPosition(position - Axis() * scrolled + Axis() * allowed);
}

float ScrollView::Travel() const {
    const UiRect* view = GetNode().Get<UiRect>();
    if (!content || !view) return 0;
    return std::max(0.0f, glm::dot(content->Size() - view->Size(), glm::abs(Axis())));
}
