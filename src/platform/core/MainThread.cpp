/*
 * Queues work under a mutex and runs it on whichever thread calls RunPosted.
 */
#include "platform/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Faults.h"

namespace {

using Queue = std::vector<std::function<void()>>;

std::mutex mutex;
Queue posted;

Queue TakePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    // The lock is released before any work runs, so work may call Post; that waits for the next
    // call.
    for (const auto& work : TakePosted()) Guarded(work);
}

void MainThread::DropPosted() { TakePosted(); }
