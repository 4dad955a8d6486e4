#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Gradient.h"
#include "platform/core/Math.h"
#include "platform/reflection/EnumNames.h"
#include "platform/storage/DataProblems.h"

// The mapper from JSON text to plain records. A record is read by an overload that is declared beside it:
//
//     void Read(JsonReader& json, GateData& gate) {
//         json.Required("hits", gate.hits);
//         json.Optional("isPositive", gate.isPositive);
//     }
//
// Reading never stops at a problem: all of them are collected, each with its file and field.

class JsonKeyOrder;

// Designers' files refuse a key that nothing reads, since it is probably misspelt; texts from elsewhere may have more.
enum class UnknownKeys { Refuse, Ignore };

// One value of a document.
class JsonReader {
public:
    using Visit = std::function<void(JsonReader&)>;

    // With `keyOrder`, from the document's parse, Dump keeps the keys in the order written.
    JsonReader(const nlohmann::json& value, std::string_view file, std::string field, UnknownKeys unknownKeys,
               DataProblems& problems, const JsonKeyOrder* keyOrder = nullptr);

    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsNull() const;
    // This value as compact JSON, its keys in the order written where that is known.
    std::string Dump() const;

    // Each answers whether the key was there and was read without a problem. A missing optional key keeps the default.
    template <class T>
    bool Required(std::string_view key, T& value) {
        return VisitRequired(key, [&](JsonReader& member) { Read(member, value); });
    }
    template <class T>
    bool Optional(std::string_view key, T& value) {
        return VisitOptional(key, [&](JsonReader& member) { Read(member, value); });
    }
    // For a number that must lie within bounds, both included.
    template <class T>
    bool Required(std::string_view key, T& value, double min, double max) {
        return Required(key, value) && CheckRange(key, double(value), min, max);
    }
    template <class T>
    bool Optional(std::string_view key, T& value, double min, double max) {
        return Optional(key, value) && CheckRange(key, double(value), min, max);
    }

    // For a value that has no Read of its own, or needs more than itself to be read.
    bool VisitRequired(std::string_view key, const Visit& visit);
    bool VisitOptional(std::string_view key, const Visit& visit);
    void ForEachElement(const Visit& visit);
    void ForEachMember(const std::function<void(const std::string& key, JsonReader&)>& visit);

    // Notes a problem with this value, or with one of its fields.
    void Refuse(std::string_view message);
    void Refuse(std::string_view key, std::string_view message);

    // Runs `visit` on this value, then refuses the keys that it left unread.
    void ReadWhole(const Visit& visit);

private:
    friend void Read(JsonReader&, bool&);
    friend void Read(JsonReader&, std::int64_t&);
    friend void Read(JsonReader&, double&);
    friend void Read(JsonReader&, std::string&);

    bool CheckRange(std::string_view key, double number, double min, double max);
    bool ExpectObject();
    std::string FieldOf(std::string_view key) const;

    const nlohmann::json& value;
    std::string_view file;
    std::string field;
    UnknownKeys unknownKeys;
    DataProblems& problems;
    const JsonKeyOrder* keyOrder;
    std::vector<std::string> readKeys;
    bool readAsRecord = false;
};

// A value of the wrong type, or one that does not fit, is a problem and leaves the target as it was.
void Read(JsonReader& json, bool& value);
void Read(JsonReader& json, int& value);
void Read(JsonReader& json, std::int64_t& value);
void Read(JsonReader& json, float& value);
void Read(JsonReader& json, double& value);
void Read(JsonReader& json, std::string& value);
// [x, y] and [x, y, z].
void Read(JsonReader& json, Vec2& value);
void Read(JsonReader& json, Vec3& value);
// "#RRGGBB" or "#RRGGBBAA", and a list of those.
void Read(JsonReader& json, Color& value);
void Read(JsonReader& json, Gradient& value);

std::optional<int> ReadEnumerator(JsonReader& json, std::span<const Enumerator> choices);

// By name.
template <class E>
requires std::is_enum_v<E>
void Read(JsonReader& json, E& value) {
    if (const auto chosen = ReadEnumerator(json, kEnumerators<E>)) value = E(*chosen);
}

template <class T>
void Read(JsonReader& json, std::vector<T>& values) {
    values.clear();
    json.ForEachElement([&](JsonReader& element) { Read(element, values.emplace_back()); });
}

template <class T>
void Read(JsonReader& json, std::map<std::string, T>& values) {
    json.ForEachMember([&](const std::string& key, JsonReader& member) { Read(member, values[key]); });
}
