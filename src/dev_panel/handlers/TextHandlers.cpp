#include "dev_panel/handlers/TextHandlers.h"

#include <limits>

#include "platform/core/NumberText.h"

namespace KV_DevPanel::Handlers {

namespace {
using FloatLimits = std::numeric_limits<float>;

// More lenient than the game's own parsing: a tester may group thousands, and try a method with what is no number.
std::optional<float> ParseFloat(std::string_view text) {
    for (const float special : {FloatLimits::quiet_NaN(), FloatLimits::infinity()}) {
        if (NumberText::General(special) == text) return special;
    }

    const char point = NumberText::DecimalSeparator();
    const std::size_t firstDigit = std::min(text.find_first_of("0123456789"), text.size());
    const std::size_t wholeEnd = std::max(firstDigit, std::min(text.find(point), text.size()));
    std::string whole(text.substr(firstDigit, wholeEnd - firstDigit));
    std::erase(whole, point == '.' ? ',' : '.');

    const auto number = NumberText::ParseDouble(std::string(text).replace(firstDigit, wholeEnd - firstDigit, whole));
    if (!number || std::abs(*number) > FloatLimits::max()) return std::nullopt;
    return float(*number);
}
}  // namespace

int IntegerHandler::ValueOf(const std::string& text) const {
    return std::max(NumberText::ParseInt(text).value_or(defaultValue), defaultValue);
}

float FloatHandler::ValueOf(const std::string& text) const {
    const float lowest = float(defaultValue);
    const float typed = ParseFloat(text).value_or(lowest);
    return typed < lowest ? lowest : typed;
}

}  // namespace KV_DevPanel::Handlers
