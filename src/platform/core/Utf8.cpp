/*
 * Decodes one character at a time, moving past a whole sequence only once all of it has proved
 * valid. After a bad one just its first byte is consumed, so decoding resumes at the very next
 * byte.
 */
#include "platform/core/Utf8.h"

#include <bit>

namespace {
constexpr int kLongestSequence = 4;
constexpr char32_t kLastCharacter = 0x10FFFF;
// By length of the sequence; anything lower has a shorter spelling.
constexpr char32_t kLowest[kLongestSequence + 1] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes, of which the lead holds
    // the top 4 bits of the character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > kLongestSequence) return kReplacement;

    const std::string_view tail = text.substr(offset, length - 1);
    if (std::ssize(tail) < length - 1) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (const char byte : tail) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below the 0x80 that two bytes must reach.
    if (character < kLowest[length] || character > kLastCharacter) return kReplacement;
    offset += tail.size();
    return character;
}

std::size_t Utf8::Previous(std::string_view text, std::size_t offset) {
    std::size_t previous = 0;
    // Walks from the start, so that it finds the same boundaries as Next even among stray bytes.
    for (std::size_t next = 0; next < offset; Next(text, next)) previous = next;
    return previous;
}
