/*
 * Opens a file on construction and closes it on destruction, turning a failed open into an
 * exception that carries errno and the path.
 */
#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

[[noreturn]] inline void ThrowFileError(const std::filesystem::path& path) {
    // Copied first, since building the path string may allocate and overwrite errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

// Owns a file descriptor.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) ThrowFileError(path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};
