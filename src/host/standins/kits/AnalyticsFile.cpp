/*
 * Appends lines to a file, first cutting it to its newer half when the next line would bring it to
 * the limit.
 */
#include "host/standins/kits/AnalyticsFile.h"

#include <fstream>
#include <iterator>
#include <string>

void AnalyticsFile::Append(std::string_view line) const {
    // A file that does not exist yet gives an error here, which skips the trimming and lets the
    // append create it.
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(path, unreadable);
    if (!unreadable && size + line.size() >= kLargestSize) KeepNewerHalf();
    std::ofstream(path, std::ios::binary | std::ios::app) << line << '\n';
}

void AnalyticsFile::KeepNewerHalf() const {
    std::ifstream file(path, std::ios::binary);
    file.seekg(-std::streamoff(kLargestSize / 2), std::ios::end);
    std::string partialLine;
    // The seek can land inside a line, so the rest of that line is read and thrown away.
    std::getline(file, partialLine);
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kept;
}
