#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The steps by which a file is replaced. Each throws a system_error that names the file.
class Disk {
public:
    virtual ~Disk() = default;

    // Whenever it fails or is cut short, `file` is whole: the old one or the new one.
    void Replace(const std::filesystem::path& file, std::string_view text);

protected:
    virtual void Write(const std::filesystem::path& file, std::string_view text);
    // A file or a folder.
    virtual void Sync(const std::filesystem::path& path);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

// Nothing for a file that cannot be read, is not a regular file, or is far larger than any of the game's.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file);
