#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/storage/SaveFolder.h"

// The saved values of a launch, and the thread that writes them. What it writes is always the values as they stood at
// the end of some frame, so everything that one frame changes is saved together or not at all.
class PrefStore {
public:
    PrefStore(const std::filesystem::path& saveFolder, SaveWarning warning,
              std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    ~PrefStore();

    const PrefValues::Value* Find(std::string_view key) const { return values.Find(key); }
    void Set(std::string_view key, int value) { changed |= values.Set(key, value); }
    void Set(std::string_view key, std::string_view value) { changed |= values.Set(key, value); }

    // Hands changed values to the writer, twice a second at most, and never waits for the disk.
    void EndFrame(double realNow);
    // Between frames: returns once everything is written, or has been tried and has failed.
    void Flush();

private:
    void HandOver();
    void WriteUntilStopped();
    bool TryToSave(const PrefValues& saved);

    SaveWarning warn;
    SaveFolder folder;

    // The main thread's.
    PrefValues values;
    bool changed = false;
    double nextHandOver = 0;

    // Shared, under the mutex.
    std::mutex mutex;
    std::condition_variable wake;
    PrefValues snapshot;
    std::uint64_t handedOver = 0, tried = 0;
    bool failing = false;
    bool stopping = false;

    std::thread writer;
};
