#include "platform/storage/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/storage/Disk.h"

namespace {

constexpr int kDeepestNesting = 32;
// Texts from these files are saved as they came, so this must stay far below the size at which a save counts as
// damaged.
constexpr std::size_t kLargestFile = 1 << 20;

// The library parses any depth, and then overflows the stack when the value is copied or printed.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char character = text[i];
        if (character == '"') inString = !inString;
        if (inString) {
            if (character == '\\') ++i;
        } else {
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
        }
    }
    return depth > kDeepestNesting;
}

// Lets the parser tell the order of the keys as it meets them, and keeps all that it parses.
nlohmann::json::parser_callback_t NoteKeysIn(JsonKeyOrder& keyOrder) {
    return [&keyOrder](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using enum nlohmann::json::parse_event_t;
        if (event == object_start) keyOrder.ObjectBegins();
        if (event == key) keyOrder.KeyRead(parsed.get_ref<const std::string&>());
        if (event == object_end) keyOrder.ObjectEnds(parsed);
        return true;
    };
}

}  // namespace

nlohmann::json Json::Parse(std::string_view text, JsonKeyOrder* keyOrder) {
    if (IsNestedTooDeeply(text)) throw DataError("is nested too deeply");
    // The library would take it for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw DataError("is not JSON: it holds a zero byte");
    try {
        return keyOrder ? nlohmann::json::parse(text, NoteKeysIn(*keyOrder)) : nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view reason = error.what();  // "[json.exception.code] reason"
        throw DataError(fmt::format("is not JSON: {}", reason.substr(reason.find(' ') + 1)));
    }
}

void Json::VisitText(std::string_view text, std::string_view source, UnknownKeys unknownKeys, DataProblems& problems,
                     const JsonReader::Visit& visit) {
    JsonKeyOrder keyOrder;
    nlohmann::json document;
    try {
        document = Parse(text, &keyOrder);
    } catch (const DataError& error) {
        return problems.Add(source, "", error.what());
    }
    JsonReader(document, source, "", unknownKeys, problems, &keyOrder).ReadWhole(visit);
}

void Json::VisitFile(const std::filesystem::path& file, DataProblems& problems, const JsonReader::Visit& visit) {
    const std::optional<std::string> text = ReadSmallFile(file);
    if (!text) return problems.Add(file.string(), "", "is missing or cannot be read");
    if (text->size() > kLargestFile) return problems.Add(file.string(), "", "is larger than a megabyte");
    VisitText(*text, file.string(), UnknownKeys::Refuse, problems, visit);
}

std::string Json::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
