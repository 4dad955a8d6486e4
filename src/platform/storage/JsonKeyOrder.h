#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The order in which the keys of a document's objects were written. The document itself keeps each object's keys
// sorted, so a text that is passed on as a designer wrote it takes its order from here.
class JsonKeyOrder {
public:
    // From the parser, in the order of the text. The object must stay in its document, which may be moved but not
    // copied.
    void ObjectBegins();
    void KeyRead(const std::string& key);
    void ObjectEnds(const nlohmann::json& object);

    // Compact JSON of a value of that document: each object's keys as written, and where that is not known, sorted.
    std::string Dump(const nlohmann::json& value) const;

private:
    void Append(const nlohmann::json& value, std::string& text) const;

    // Of the objects that are still being parsed, the innermost last.
    std::vector<std::vector<std::string>> open;
    std::unordered_map<const void*, std::vector<std::string>> keysOf;
};
