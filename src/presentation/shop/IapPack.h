#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "presentation/shop/DurationHandler.h"

class Label;
enum class PackType;

// The panel of one pack's offer.
class IapPack final : public Component {
public:
    void SetDuration(DurationHandler handler);
    // A timed offer's countdown begins the first time its panel opens.
    void Open();
    void PackExpiers();
    void UpdateTimer();
    void OnClickBuy();

    bool IsTimed() const;
    bool IsTimerActive() const { return IsTimerStarted() && !IsExpired(); }
    bool IsTimerStarted() const { return durationHandler && durationHandler->timeStarted; }
    bool IsExpired() const { return durationHandler && durationHandler->isExpired; }

    PackType MyType{};
    std::vector<Ref<Label>> TimerText;
    float timerDurationHours = 24;
    // The remove-ads pack has none.
    std::optional<DurationHandler> durationHandler;

private:
    void LogOpened() const;
    void LogExpired() const;
};
