/*
 * Makes reports one at a time on a separate thread, taking them from a queue that a mutex guards.
 */
#include "host/standins/kits/ReportThread.h"

void ReportThread::Hand(std::function<void()> report) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(report));
    arrived.notify_one();
}

void ReportThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (arrived.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> report = std::move(waiting.front());
        waiting.pop_front();
        // Unlocked during the call, so a slow report does not hold up Hand, and a report may hand
        // over another.
        lock.unlock();
        report();
        lock.lock();
    }
}
