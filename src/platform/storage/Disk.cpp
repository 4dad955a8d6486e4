/*
 * Replaces a file by way of a synced draft that is renamed over it, and reads small files whole.
 */
#include "platform/storage/Disk.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/storage/OpenFile.h"

namespace fs = std::filesystem;

void Disk::Replace(const fs::path& file, std::string_view text) {
    // Beside the file, so that the rename stays within one file system, where it swaps the names
    // in one step.
    const fs::path draft = file.string() + ".new";
    Write(draft, text);
    // Before the rename, or a power cut could leave the file's name on a draft whose bytes never
    // reached the disk.
    Sync(draft);
    Rename(draft, file);
    Sync(file.parent_path());
}

void Disk::Write(const fs::path& file, std::string_view text) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        // It may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t written = write(output.Descriptor(), text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowFileError(file);
        }
    }
}

void Disk::Sync(const fs::path& path) {
    const OpenFile opened(path, O_RDONLY);
    // Some file systems cannot sync a folder.
    if (fsync(opened.Descriptor()) != 0 && errno != EINVAL) ThrowFileError(path);
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) ThrowFileError(to);
}

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    constexpr std::uintmax_t kLargestSize = 16 << 20;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > kLargestSize) return std::nullopt;

    std::string text(size, '\0');
    // Reading fewer bytes than the size promised, as when the file has just shrunk, also counts as
    // a failure.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}
