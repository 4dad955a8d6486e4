/*
 * Keeps preference values in memory and has a background thread write them to disk. The main
 * thread changes `values`, copies them into `snapshot` under the mutex and raises `handedOver`;
 * the thread saves that snapshot and sets `tried` to the number it took, so the two being equal
 * means nothing waits. The saving itself runs with the mutex released.
 */
#include "platform/storage/PrefStore.h"

#include <chrono>

namespace {
constexpr double kSecondsBetweenSaves = 0.5;
constexpr std::chrono::seconds kPauseBeforeRetry{1};
}  // namespace

PrefStore::PrefStore(const std::filesystem::path& saveFolder, SaveWarning warning, std::unique_ptr<Disk> disk)
    : warn(std::move(warning)), folder(saveFolder, std::move(disk)) {
    SaveFolder::Loaded loaded = folder.Load(warn);
    values = std::move(loaded.values);
    // After a recovery the values count as changed, so the next EndFrame or Flush writes a good
    // file.
    changed = loaded.recovered;
    writer = std::thread(&PrefStore::WriteUntilStopped, this);
}

PrefStore::~PrefStore() {
    // Must come before `stopping` is set, because the writer then returns without saving a pending
    // snapshot.
    Flush();
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    writer.join();
}

void PrefStore::EndFrame(double realNow) {
    if (!changed || realNow < nextHandOver) return;
    nextHandOver = realNow + kSecondsBetweenSaves;
    const std::lock_guard lock(mutex);
    HandOver();
}

void PrefStore::Flush() {
    std::unique_lock lock(mutex);
    // While saves are failing, unchanged values are handed over again too, so that a flush waits
    // for a fresh attempt.
    if (changed || failing) HandOver();
    wake.wait(lock, [this] { return tried == handedOver; });
}

void PrefStore::HandOver() {
    snapshot = values;
    changed = false;
    ++handedOver;
    wake.notify_all();
}

void PrefStore::WriteUntilStopped() {
    PrefValues saving;
    std::unique_lock lock(mutex);
    const auto hasNews = [this] { return stopping || tried != handedOver; };
    for (;;) {
        if (failing) {
            wake.wait_for(lock, kPauseBeforeRetry, hasNews);
        } else {
            wake.wait(lock, hasNews);
        }
        if (stopping) return;

        saving = snapshot;
        // Read together with the snapshot: if hand-over 6 comes while 5 is being written, `tried`
        // becomes 5 and the loop goes round again for 6.
        const std::uint64_t version = handedOver;
        lock.unlock();
        const bool saved = TryToSave(saving);
        lock.lock();
        failing = !saved;
        tried = version;
        wake.notify_all();
    }
}

bool PrefStore::TryToSave(const PrefValues& saved) {
    try {
        folder.Save(saved);
        return true;
    } catch (const std::exception& error) {
        // Only this thread writes `failing`, so it may read it unlocked.
        if (!failing) warn(std::string("cannot save, and will keep trying: ") + error.what());
        return false;
    }
}
