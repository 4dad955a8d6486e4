/*
 * Works out what is left of an offer from a saved start tick and a length in hours. OnStartTime
 * stamps and saves the start, and OnStartUp reads it back on a later launch. UpDateTime then works
 * from the fields and the clock without touching the save. Since OnStartUp already checks for
 * expiry, durationHours must be set before it is called.
 */
#include "presentation/shop/DurationHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/storage/Prefs.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The end of the year 9999. Two such spans still fit in 64 bits.
constexpr std::int64_t kLastValidTick = 3'155'378'975'999'999'999;

// One hour is 36,000,000,000 ticks, so 24 hours give 864,000,000,000. NaN is caught first because
// clamp would let it through, and casting it to an integer is undefined. The clamp keeps the later
// addition in UpDateTime within 64 bits.
Ticks TicksOf(float hours) {
    constexpr double kTicksPerHour = Ticks(std::chrono::hours(1)).count();
    constexpr double kLongest = double(kLastValidTick);
    if (std::isnan(hours)) return Ticks::zero();
    return Ticks(std::int64_t(std::clamp(hours * kTicksPerHour, -kLongest, kLongest)));
}

// Expects a positive span. With 29 h 59 m 30 s left, floor takes out 1 day and the clock keeps
// 5:59:30, which gives "1D 5H 59m". Seconds appear once less than an hour is left.
ShortText CountdownText(Ticks remaining) {
    const auto days = std::chrono::floor<std::chrono::days>(remaining);
    const std::chrono::hh_mm_ss clock(remaining - days);
    const ShortText hours = NumberText::Integer(clock.hours().count()) + "H ";
    const ShortText minutes = NumberText::Integer(clock.minutes().count()) + "m";

    if (days.count() > 0) return NumberText::Integer(days.count()) + "D " + hours + minutes;
    if (clock.hours().count() > 0) return hours + minutes;
    return minutes + " " + NumberText::Integer(clock.seconds().count()) + "s";
}

}  // namespace

std::string DurationHandler::Duration() const { return std::string(Prefs::GetString(key)); }

void DurationHandler::SetDuration(std::string_view text) const { Prefs::SetString(key, text); }

void DurationHandler::OnStartUp() {
    isExpired = false;
    const std::int64_t saved = NumberText::ParseInt64(Duration()).value_or(0);
    timeStarted = saved > 0 && saved <= kLastValidTick;
    if (!timeStarted) return;
    startTime = saved;
    UpDateTime();
}

ShortText DurationHandler::UpDateTime() {
    if (!timeStarted || isExpired) return {};
    // The start is subtracted from first, so both terms stay within one valid span. An offer of 24
    // hours begun an hour ago gives -1 h + 24 h = 23 h, shown as "23H 0m". Exactly zero counts as
    // expired.
    const Ticks remaining = Ticks(startTime - Application::LocalClockTicks()) + TicksOf(durationHours);
    isExpired = remaining <= Ticks::zero();
    return isExpired ? ShortText() : CountdownText(remaining);
}

void DurationHandler::OnStartTime() {
    isExpired = false;
    timeStarted = true;
    startTime = Application::LocalClockTicks();
    SetDuration(NumberText::Integer(startTime));
    Log::Info("DurationHandler: OnStartTime called, startTime set to {}, Duration saved as {}", startTime, Duration());
}

void DurationHandler::ResetDuration() {
    isExpired = false;
    timeStarted = false;
    SetDuration("");
}
