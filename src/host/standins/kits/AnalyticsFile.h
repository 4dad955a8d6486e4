#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// A file of lines that drops its older half when it grows too large. A line that cannot be written is lost, as one
// sent over a network may be.
class AnalyticsFile {
public:
    static constexpr std::uintmax_t kLargestSize = 256 * 1024;

    explicit AnalyticsFile(std::filesystem::path file) : path(std::move(file)) {}

    void Append(std::string_view line) const;

private:
    void KeepNewerHalf() const;

    std::filesystem::path path;
};
