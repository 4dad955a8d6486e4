#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// A thread that makes things ahead of need, in the order asked for. What it has not begun when it is destroyed is
// dropped.
class Worker {
public:
    Worker();

    // Whoever asks for the result before the worker has got to it makes it there and then, without queueing.
    template <class Make>
    auto Start(Make make) {
        auto result = std::async(std::launch::deferred, std::move(make)).share();
        Post([result] { result.wait(); });
        return result;
    }

private:
    void Post(std::function<void()> job);
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};
