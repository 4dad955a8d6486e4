/*
 * Runs queued jobs one after another on a thread of its own, with a single mutex guarding the
 * queue.
 */
#include "host/standins/Worker.h"

Worker::Worker() : thread([this](std::stop_token stop) { Run(stop); }) {}

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
}

void Worker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // The lock is released while the job runs, so a job may itself post another.
        lock.unlock();
        job();
        lock.lock();
    }
}
