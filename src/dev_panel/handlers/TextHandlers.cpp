#include "dev_panel/handlers/TextHandlers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"

namespace KV_DevPanel::Handlers {

namespace {
using FloatLimits = std::numeric_limits<float>;

// They count only between the first digit and the decimal separator.
std::string WithoutThousandsSeparators(std::string_view text) {
    const char point = NumberText::DecimalSeparator();
    const char thousands = point == '.' ? ',' : '.';
    const std::size_t firstDigit = text.find_first_of("0123456789");
    const std::size_t wholeEnd = text.find(point);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool groupsDigits = text[i] == thousands && i > firstDigit && i < wholeEnd;
        if (!groupsDigits) plain += text[i];
    }
    return plain;
}

// More lenient than the game's own parsing: a tester may group thousands, and try a method with what is no number.
std::optional<float> ParseFloat(std::string_view text) {
    for (const float special : {FloatLimits::quiet_NaN(), FloatLimits::infinity()}) {
        if (NumberText::General(special) == text) return special;
    }

    const auto number = NumberText::ParseDouble(WithoutThousandsSeparators(text));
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
