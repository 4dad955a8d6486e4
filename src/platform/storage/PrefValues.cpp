/*
 * Converts preference values to and from JSON and keeps them in one vector sorted by key, with
 * lookup by binary search. The setters compare with the stored value first and answer false when
 * it is the same, so a caller knows whether there is something to save. Slot finds an entry or
 * inserts one at its sorted place, which may move the others and so invalidates pointers got from
 * Find.
 */
#include "platform/storage/PrefValues.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

namespace {

bool IsInt(const nlohmann::json& value) {
    // Unsigned numbers are tested as such: 18446744073709551615 read as a signed 64-bit number
    // would be -1 and pass for an int.
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

constexpr auto kKeyOf = [](const auto& entry) { return std::string_view(entry.key); };

}  // namespace

std::optional<PrefValues> PrefValues::FromJson(std::string_view text) {
    nlohmann::json document;
    try {
        document = Json::Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (!document.is_object()) return std::nullopt;

    PrefValues values;
    for (const auto& [key, value] : document.items()) {
        if (IsInt(value)) values.Set(key, value.get<int>());
        if (value.is_string()) values.Set(key, value.get<std::string>());
    }
    return values;
}

std::string PrefValues::ToJson() const {
    std::string text = "{";
    for (const auto& [key, value] : entries) {
        const int* number = std::get_if<int>(&value);
        // A length of 1 means that only the brace is there, so the first entry gets no comma.
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text +=
            Json::Quote(key) + ": " + (number ? std::to_string(*number) : Json::Quote(std::get<std::string>(value)));
    }
    return text + "\n}\n";
}

const PrefValues::Value* PrefValues::Find(std::string_view key) const {
    const auto found = std::ranges::lower_bound(entries, key, {}, kKeyOf);
    // The search gives the first key not less than the wanted one, which may be another: among "a"
    // and "c", looking for "b" finds "c".
    return found != entries.end() && found->key == key ? &found->value : nullptr;
}

bool PrefValues::Set(std::string_view key, int value) {
    // A text under this key counts as different, so the int replaces it.
    if (const int* old = std::get_if<int>(Find(key)); old && *old == value) return false;
    Slot(key) = value;
    return true;
}

bool PrefValues::Set(std::string_view key, std::string_view value) {
    const std::string* old = std::get_if<std::string>(Find(key));
    if (old && *old == value) return false;
    if (old) {
        // The entry exists, so nothing is inserted or moved, and its string can reuse its memory.
        std::get<std::string>(Slot(key)) = value;
    } else {
        std::string text(value);  // `value` may lie in an entry that the new one moves.
        Slot(key) = std::move(text);
    }
    return true;
}

PrefValues::Value& PrefValues::Slot(std::string_view key) {
    const auto found = std::ranges::lower_bound(entries, key, {}, kKeyOf);
    return (found != entries.end() && found->key == key ? found : entries.insert(found, {std::string(key)}))->value;
}
