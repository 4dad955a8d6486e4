#pragma once

#include <string_view>
#include <vector>

namespace Strings {

inline constexpr std::string_view kBlanks = " \t\r\n";

// Without the blanks at its ends.
std::string_view Trimmed(std::string_view text);
// What stands between the blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace Strings
