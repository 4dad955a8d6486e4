#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/JsonKeyOrder.h"
#include "platform/storage/JsonReader.h"

// From texts and files to records.
namespace Json {

// The one place where outside JSON is parsed. Throws a DataError for text that is malformed or nested too deeply.
// With `keyOrder`, also notes there the order in which the keys were written.
nlohmann::json Parse(std::string_view text, JsonKeyOrder* keyOrder = nullptr);

// `source` names the text in problems.
void VisitText(std::string_view text, std::string_view source, UnknownKeys unknownKeys, DataProblems& problems,
               const JsonReader::Visit& visit);
void VisitFile(const std::filesystem::path& file, DataProblems& problems, const JsonReader::Visit& visit);

// A designer's file. One that is missing or malformed is a problem like any other.
template <class T>
T ReadFile(const std::filesystem::path& file, DataProblems& problems) {
    T record{};
    VisitFile(file, problems, [&](JsonReader& json) { Read(json, record); });
    return record;
}

// A text from elsewhere: unknown keys are ignored, and any problem throws a DataError.
template <class T>
T ReadText(std::string_view text) {
    T record{};
    DataProblems problems;
    VisitText(text, "text", UnknownKeys::Ignore, problems, [&](JsonReader& json) { Read(json, record); });
    problems.ThrowIfAny();
    return record;
}

// The text as a JSON string, quotes included. Bytes that are not UTF-8 become the replacement character.
std::string Quote(std::string_view text);

}  // namespace Json
