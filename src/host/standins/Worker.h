#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// A thread that does jobs in the order given. What it has not begun when it is destroyed is dropped.
class Worker {
public:
    Worker();

    void Post(std::function<void()> job);

    // For making a thing ahead of need. Whoever asks for the result before the worker has got to it makes it there and
    // then, without queueing.
    template <class Make>
    auto Start(Make make) {
        auto result = std::async(std::launch::deferred, std::move(make)).share();
        Post([result] { result.wait(); });
        return result;
    }

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};
