/*
 * Gathers problems as finished lines of text, so that a reader can carry on past the first and
 * throw them all together as one DataError.
 */
#include "platform/storage/DataProblems.h"

#include <fmt/core.h>

void DataProblems::Add(std::string_view file, std::string_view field, std::string_view message) {
    lines.push_back(field.empty() ? fmt::format("{}: {}", file, message)
                                  : fmt::format("{}: {}: {}", file, field, message));
}

void DataProblems::ThrowIfAny() const {
    if (lines.empty()) return;
    std::string message;
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    throw DataError(message);
}
