#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread that makes the reports handed to it, in order. Those still waiting when it is destroyed are dropped.
class ReportThread {
public:
    void Hand(std::function<void()> report);

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> waiting;
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};
