/*
 * Looks up and prints the values of an event. Text and Number search the fields first and then the
 * parameters, so a field hides a parameter of the same name, and ToJson writes them in the order
 * they were added.
 */
#include "host/standins/HostEvent.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/storage/Json.h"

namespace {

const HostEvent::Value* FindValue(const HostEvent& event, std::string_view name) {
    for (const HostEvent::Fields* fields : {&event.fields, &event.params}) {
        for (const auto& [key, value] : *fields) {
            if (key == name) return &value;
        }
    }
    return nullptr;
}

std::string AsText(const HostEvent::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string AsJson(const HostEvent::Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return Json::Quote(*text);
    // JSON has no number for infinity or NaN.
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) return "null";
    return AsText(value);
}

std::string AsMembers(const HostEvent::Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", Json::Quote(key), AsJson(value));
    }
    return text;
}

}  // namespace

std::string HostEvent::Text(std::string_view name) const {
    const Value* value = FindValue(*this, name);
    return value ? AsText(*value) : "";
}

double HostEvent::Number(std::string_view name) const {
    const Value* value = FindValue(*this, name);
    // A missing name gives a null pointer, for which get_if answers null, so it falls through both
    // tests to 0.
    if (const auto* whole = std::get_if<std::int64_t>(value)) return double(*whole);
    const double* number = std::get_if<double>(value);
    return number ? *number : 0;
}

std::string HostEvent::ToJson() const {
    // A doubled brace is fmt's escape for one. A toast at 1.5 seconds starts as {"kind": "toast",
    // "t": 1.500 and gets its closing brace at the end.
    std::string text = fmt::format(R"({{"kind": {}, "t": {:.3f})", Json::Quote(kind), t);
    if (!fields.empty()) text += ", " + AsMembers(fields);
    if (kind == "analytics") text += R"(, "params": {)" + AsMembers(params) + "}";
    return text + "}";
}
