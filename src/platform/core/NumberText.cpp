/*
 * Writes numbers as text and reads them back. Decimal takes a value's digits from std::to_chars
 * once, then rounds and lays them out as characters, while Integer and Exact use the std::to_chars
 * text itself. Reading ends in Parse, which knows only the decimal point, so ParseEitherSeparator
 * swaps a comma for one first. The shared separator returns to a point at PerLaunchBase::ResetAll.
 */
#include "platform/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kSmallestPlainExponent = -4;

PerLaunch<char> separator{'.'};

// A magnitude as 0.d0 d1 d2 ... times ten to the power `point`, without trailing zeros. Zero has no digits.
class Decimal {
public:
    // 1234.5 arrives as 1.2345 with trailing zeros and e+03, so the digits become 12345 and
    // exponent 3 becomes point 4. `significant` must be 1 to 15, the room in `digits`.
    Decimal(double value, int significant) : negative(value < 0) {
        if (value == 0) return;
        std::array<char, 32> text{};  // "d.ddde+xx"
        const char* end =
            std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific, significant - 1)
                .ptr;
        const char* next = text.data();
        for (; *next != 'e'; ++next) {
            if (*next != '.') digits[count++] = *next;
        }
        std::from_chars(next + (next[1] == '+' ? 2 : 1), end, point);
        ++point;
        DropTrailing('0');
    }

    // Looks at the first dropped digit and carries by hand. 1.295 to 2 decimals keeps 129, sees
    // the 5, drops the 9 and raises the 2: 1.3. For 9.995 every kept digit is a nine, so a lone 1
    // remains and the point moves up: 10.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= count) return;
        const bool up = Digit(kept) >= '5';
        count = std::max(kept, 0);
        DropTrailing(up ? '9' : '0');
        if (!up) return;
        if (count > 0) {
            ++digits[count - 1];
        } else {
            digits[count++] = '1';
            ++point;
        }
    }

    // With all the decimals it has, and at least `minDecimals`.
    ShortText Plain(int minDecimals) const {
        // Rounding can leave no digits, so -0.001 with 2 decimals gives 0.00 without a sign.
        ShortText text = negative && count > 0 ? "-" : "";
        if (point <= 0) text += '0';
        for (int i = 0; i < point; ++i) text += Digit(i);
        const int decimals = std::max(count > 0 ? count - point : 0, minDecimals);
        if (decimals > 0) text += *separator;
        for (int i = 0; i < decimals; ++i) text += Digit(point + i);
        return text;
    }

    // 1.5e-7 is too small for plain form, so the point is set to 1 for Plain to write 1.5, and the
    // result is 1.5E-07. The object has lost its magnitude afterwards.
    ShortText General(int significant) {
        const int exponent = point - 1;
        if (count == 0 || (exponent >= kSmallestPlainExponent && exponent < significant)) return Plain(0);
        point = 1;
        const int size = std::abs(exponent);
        return Plain(0) + (exponent < 0 ? "E-" : "E+") + (size < 10 ? "0" : "") + NumberText::Integer(size);
    }

private:
    char Digit(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void DropTrailing(char digit) {
        while (count > 0 && digits[count - 1] == digit) --count;
    }

    std::array<char, kDoubleDigits> digits{};
    int count = 0;
    int point = 0;
    bool negative;
};

ShortText NotFinite(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

// 1.005 is stored slightly below that, but its first 15 digits read 1.00500000000000, so 2
// decimals give 1.01.
ShortText Rounded(double value, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value)) return NotFinite(value);
    Decimal decimal(value, kDoubleDigits);
    decimal.RoundTo(maxDecimals);
    return decimal.Plain(minDecimals);
}

ShortText Significant(double value, int digits) {
    return std::isfinite(value) ? Decimal(value, digits).General(digits) : NotFinite(value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Strings::Trimmed(text);
    // std::from_chars refuses a plus sign. Before a minus it stays, or +-5 would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses leftover text, as in 12px, and the inf and nan that std::from_chars accepts for a
    // double.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

char NumberText::DecimalSeparator() { return separator; }

void NumberText::SetDecimalSeparator(char value) { separator = value; }

ShortText NumberText::Integer(std::int64_t value) {
    std::array<char, 24> text;
    return std::string_view(text.begin(), std::to_chars(text.begin(), text.end(), value).ptr);
}

ShortText NumberText::Fixed(double value, int decimals) { return Rounded(value, decimals, decimals); }

ShortText NumberText::UpTo(double value, int decimals) { return Rounded(value, 0, decimals); }

ShortText NumberText::Percent(double value) { return Fixed(value * 100, 0) + " %"; }

ShortText NumberText::General(double value) { return Significant(value, kDoubleDigits); }

ShortText NumberText::General(float value) { return Significant(value, kFloatDigits); }

ShortText NumberText::Exact(double value) {
    if (!std::isfinite(value)) return NotFinite(value);
    constexpr double kLargestPlain = 1e15;
    // Outside this range fixed form could outgrow the buffer. 1e15 itself is written as 1e+15.
    const bool plain = value == 0 || (std::abs(value) >= 1e-4 && std::abs(value) < kLargestPlain);
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 32> text;
    // Adding 0.0 turns negative zero into zero, which would otherwise show its sign.
    char* end = std::to_chars(text.begin(), text.end(), value + 0.0, format).ptr;
    std::replace(text.begin(), end, '.', *separator);
    return std::string_view(text.begin(), end);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    // With a point as separator, 1,234 is refused rather than read as 1.234.
    const char foreignSeparator = separator == '.' ? ',' : '.';
    if (text.find(foreignSeparator) != std::string_view::npos) return std::nullopt;
    return ParseEitherSeparator(text);
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<int> NumberText::ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> NumberText::ParseEitherSeparator(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return Parse<double>(text);
    const ShortText withPoint = ShortText(text.substr(0, comma)) + "." + text.substr(comma + 1);
    // One character replaced another, so a different length means the text was not held whole, and
    // part of a number must not pass for all of it.
    return withPoint.View().size() == text.size() ? Parse<double>(withPoint) : std::nullopt;
}
