#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Text held in place, so that counters can change in mid-run without touching the heap. It has room for any double
// written out in full, with a prefix and a suffix; what does not fit is cut off.
class ShortText {
public:
    ShortText() = default;
    ShortText(std::string_view text) { *this += text; }
    ShortText(const char* text) { *this += text; }
    ShortText(const ShortText& other) { *this += other.View(); }
    ShortText& operator=(const ShortText& other) {
        if (this != &other) length = other.View().copy(characters, kCapacity);
        return *this;
    }

    ShortText& operator+=(std::string_view text) {
        length += text.copy(characters + length, kCapacity - length);
        return *this;
    }
    ShortText& operator+=(char character) { return *this += std::string_view(&character, 1); }

    std::string_view View() const { return {characters, length}; }
    std::string String() const { return std::string(View()); }
    operator std::string_view() const { return View(); }

    friend ShortText operator+(ShortText left, std::string_view right) { return left += right; }
    friend ShortText operator+(const char* left, const ShortText& right) { return ShortText(left) += right; }
    friend bool operator==(const ShortText& left, std::string_view right) { return left.View() == right; }

private:
    static constexpr std::size_t kCapacity = 376;

    std::size_t length = 0;
    char characters[kCapacity];
};
