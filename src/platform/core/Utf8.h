#pragma once

#include <cstddef>
#include <string_view>

// Stepping through text that need not be valid UTF-8: each stray byte counts as one replacement character.
namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at `offset`, which must lie inside the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& offset);
// Where the character before `offset` starts; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);

}  // namespace Utf8
