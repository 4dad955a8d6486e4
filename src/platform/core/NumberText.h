#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/ShortText.h"

// Numbers as the player's culture writes them: with a decimal point or a decimal comma, and never with grouping.
// Rounding works on the value's 15 significant decimal digits and takes halves away from zero. Zero has no sign.
namespace NumberText {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

ShortText Integer(std::int64_t value);
// Formats "0" and "F0" with 0 decimals, "0.00" and "F2" with 2.
ShortText Fixed(double value, int decimals);
// Format "0.##" with 2: trailing zeros are left out.
ShortText UpTo(double value, int decimals);
// Format "P0": 0.25 gives "25 %".
ShortText Percent(double value);
// Up to 15 significant digits (7 for a float) without trailing zeros, with an exponent when very large or small.
ShortText General(double value);
ShortText General(float value);
// The shortest text that reads back as exactly this value.
ShortText Exact(double value);

// Blanks around the number and a sign are allowed. Anything else, or a value that is not finite or does not fit, gives
// no result.
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
// For saved text, which may have been written under the other culture.
std::optional<double> ParseEitherSeparator(std::string_view text);

}  // namespace NumberText
