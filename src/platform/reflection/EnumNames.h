#pragma once

#include <array>
#include <string_view>
#include <utility>

// The names and values of a scoped enumeration, read from the compiler's own spelling of its enumerators. It sees the
// values from kLowestEnumValue to kHighestEnumValue.
inline constexpr int kLowestEnumValue = -16;
inline constexpr int kHighestEnumValue = 127;

struct Enumerator {
    std::string_view name;
    int value;
};

namespace EnumDetail {

// The signature ends in "Value = Type::Name]" for an enumerator and in "Value = (Type)5]" for any other value.
template <auto Value>
constexpr auto NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <class E, int... Offsets>
constexpr auto Collect(std::integer_sequence<int, Offsets...>) {
    constexpr std::array<std::string_view, sizeof...(Offsets)> names{NameOf<E(kLowestEnumValue + Offsets)>()...};
    std::array<Enumerator, (!names[Offsets].empty() + ...)> found{};
    for (std::size_t i = 0, count = 0; i < names.size(); ++i) {
        if (!names[i].empty()) found[count++] = {names[i], kLowestEnumValue + int(i)};
    }
    return found;
}

}  // namespace EnumDetail

// In ascending order of value.
template <class E>
inline constexpr auto kEnumerators =
    EnumDetail::Collect<E>(std::make_integer_sequence<int, kHighestEnumValue - kLowestEnumValue + 1>());

// Empty for a value that is not declared.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const Enumerator& each : kEnumerators<E>) {
        if (each.value == int(value)) return each.name;
    }
    return {};
}
