/*
 * Cuts text up without copying: the results are views into the caller's characters and must not
 * outlive them.
 */
#include "platform/core/Strings.h"

#include <algorithm>

std::string_view Strings::Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // With nothing but blanks left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Strings::Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}
