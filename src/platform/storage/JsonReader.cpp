/*
 * Walks a parsed document and copies its values into plain records, noting each misfit in a shared
 * DataProblems and going on. A reader wraps one value; visiting a field or an element makes a
 * child reader with a longer path and hands it to the visitor through ReadWhole. Meanwhile the
 * parent notes which keys were asked for, and once its own visitor returns, ReadWhole refuses the
 * rest. The Read overloads turn single values into their types, the narrower numbers by way of
 * wider ones.
 */
#include "platform/storage/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/storage/JsonKeyOrder.h"

namespace {

// Reads into the wider type first, so that a value which does not fit is refused instead of wrapped.
template <class Narrow, class Wide>
void ReadNarrowed(JsonReader& json, Narrow& value) {
    // Starts from the present value: if the read below is refused, a finite old value passes the
    // range check, so there is one problem and not two.
    Wide wide = value;
    Read(json, wide);
    if (wide < std::numeric_limits<Narrow>::lowest() || wide > std::numeric_limits<Narrow>::max()) {
        json.Refuse("is out of range");
    } else {
        value = Narrow(wide);
    }
}

template <class Vector>
void ReadVector(JsonReader& json, Vector& value) {
    std::vector<float> numbers;
    if (json.IsArray()) Read(json, numbers);
    if (std::ssize(numbers) != Vector::length()) {
        json.Refuse(fmt::format("must be a list of {} numbers", Vector::length()));
        return;
    }
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = numbers[axis];
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Stopping short of the end means that some character was not a hexadecimal digit.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the last two digits are the alpha: #FF000080 gives the colour FF0000
    // and the alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

}  // namespace

// The document, the problems and the text behind the file's name are only referred to, so they
// must outlive the reader. The path is its own.
JsonReader::JsonReader(const nlohmann::json& json, std::string_view source, std::string path, UnknownKeys unknown,
                       DataProblems& found, const JsonKeyOrder* order)
    : value(json), file(source), field(std::move(path)), unknownKeys(unknown), problems(found), keyOrder(order) {}

bool JsonReader::IsObject() const { return value.is_object(); }
bool JsonReader::IsArray() const { return value.is_array(); }
bool JsonReader::IsText() const { return value.is_string(); }
bool JsonReader::IsNumber() const { return value.is_number(); }
bool JsonReader::IsNull() const { return value.is_null(); }

std::string JsonReader::Dump() const { return keyOrder ? keyOrder->Dump(value) : value.dump(); }

bool JsonReader::VisitRequired(std::string_view key, const Visit& visit) {
    // The second look at the key, in VisitOptional, adds no further problem: it just returns false
    // for what is missing or is not an object.
    if (ExpectObject() && !value.contains(key)) Refuse(key, "is missing");
    return VisitOptional(key, visit);
}

bool JsonReader::VisitOptional(std::string_view key, const Visit& visit) {
    if (!ExpectObject()) return false;
    const auto found = value.find(key);
    if (found == value.end()) return false;
    // Noted before the value is read, so that a key with a bad value is not refused as unknown
    // too.
    readKeys.emplace_back(key);
    const std::size_t problemsBefore = problems.Count();
    JsonReader(*found, file, FieldOf(key), unknownKeys, problems, keyOrder).ReadWhole(visit);
    // The count also rises for problems deep inside the member, so true means that all of it was
    // read well.
    return problems.Count() == problemsBefore;
}

void JsonReader::ForEachElement(const Visit& visit) {
    if (!IsArray()) return Refuse("must be a list");
    for (std::size_t i = 0; i < value.size(); ++i) {
        JsonReader(value[i], file, fmt::format("{}[{}]", field, i), unknownKeys, problems, keyOrder).ReadWhole(visit);
    }
}

void JsonReader::ForEachMember(const std::function<void(const std::string& key, JsonReader&)>& visit) {
    if (!ExpectObject()) return;
    for (const auto& item : value.items()) {
        // Going through VisitRequired marks each key as read, which keeps ReadWhole from refusing
        // it.
        VisitRequired(item.key(), [&](JsonReader& member) { visit(item.key(), member); });
    }
}

void JsonReader::Refuse(std::string_view message) { problems.Add(file, field, message); }

void JsonReader::Refuse(std::string_view key, std::string_view message) { problems.Add(file, FieldOf(key), message); }

void JsonReader::ReadWhole(const Visit& visit) {
    visit(*this);
    // Only a value that was asked for its keys is checked. One that was merely dumped or tested
    // for its type may hold whatever it likes.
    if (!readAsRecord || !IsObject() || unknownKeys == UnknownKeys::Ignore) return;
    std::ranges::sort(readKeys);
    for (const auto& item : value.items()) {
        if (!std::ranges::binary_search(readKeys, item.key())) Refuse(item.key(), "is not a known field");
    }
}

// As a float, 0.1 is about 0.1000000015, just above a maximum of 0.1, and 0.7 is about 0.69999999,
// just below a minimum of 0.7. Each bound is therefore widened to its own float where that lies
// further out.
bool JsonReader::CheckRange(std::string_view key, double number, double min, double max) {
    // A bound such as 0.1 must admit the float that was read from the same digits.
    const bool inRange = number >= std::min<double>(min, float(min)) && number <= std::max<double>(max, float(max));
    if (!inRange) Refuse(key, fmt::format("must be from {} to {}", min, max));
    return inRange;
}

bool JsonReader::ExpectObject() {
    // The exchange lets only the first call complain, however many keys are asked of a value that
    // is not an object. It also marks the value for the check of unknown keys.
    if (!std::exchange(readAsRecord, true) && !IsObject()) Refuse("must be an object");
    return IsObject();
}

std::string JsonReader::FieldOf(std::string_view key) const {
    // The key "hits" within "gates[2]" becomes "gates[2].hits"; at the document's root it stays
    // "hits".
    return field.empty() ? std::string(key) : fmt::format("{}.{}", field, key);
}

void Read(JsonReader& json, bool& value) {
    if (!json.value.is_boolean()) return json.Refuse("must be true or false");
    value = json.value.get<bool>();
}

void Read(JsonReader& json, std::int64_t& value) {
    // The library keeps 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!json.value.is_number_integer()) return json.Refuse("must be a whole number");
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // Numbers without a minus sign are held as unsigned, and 9223372036854775808, one above the
    // largest signed value, would otherwise turn negative.
    if (json.value.is_number_unsigned() && json.value.get<std::uint64_t>() > kLargest) {
        return json.Refuse("is out of range");
    }
    value = json.value.get<std::int64_t>();
}

void Read(JsonReader& json, double& value) {
    if (!json.IsNumber()) return json.Refuse("must be a number");
    value = json.value.get<double>();
}

void Read(JsonReader& json, std::string& value) {
    if (!json.IsText()) return json.Refuse("must be a text");
    value = json.value.get<std::string>();
}

void Read(JsonReader& json, int& value) { ReadNarrowed<int, std::int64_t>(json, value); }
void Read(JsonReader& json, float& value) { ReadNarrowed<float, double>(json, value); }
void Read(JsonReader& json, Vec2& value) { ReadVector(json, value); }
void Read(JsonReader& json, Vec3& value) { ReadVector(json, value); }

void Read(JsonReader& json, Color& value) {
    std::string text;
    // Anything but a text leaves the string empty, which fails to parse, so both mistakes end in
    // the same message.
    if (json.IsText()) Read(json, text);
    const std::optional<Color> color = ParseColor(text);
    if (!color) return json.Refuse("must be a colour, #RRGGBB or #RRGGBBAA");
    value = *color;
}

void Read(JsonReader& json, Gradient& value) {
    std::vector<Color> colors;
    if (json.IsArray()) Read(json, colors);
    if (colors.empty() || colors.size() > Gradient::kMaxStops) {
        return json.Refuse(fmt::format("must be a list of 1 to {} colours", Gradient::kMaxStops));
    }
    value = {};
    for (const Color color : colors) value.Add(color);
}

// Works on plain numbers so that one function serves every enum; the template that calls it casts
// the result back.
std::optional<int> ReadEnumerator(JsonReader& json, std::span<const Enumerator> choices) {
    std::string name, allNames;
    if (json.IsText()) Read(json, name);
    // Names must match exactly, capitals included, and the first match wins.
    for (const Enumerator& choice : choices) {
        if (choice.name == name) return choice.value;
    }
    for (const Enumerator& choice : choices) allNames += fmt::format("{}{}", allNames.empty() ? "" : ", ", choice.name);
    json.Refuse("must be one of " + allNames);
    return std::nullopt;
}
