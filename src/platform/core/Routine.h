#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Object.h"

// What a routine waits for. Every wait but a condition that already holds lasts at least until the next frame.
struct Wait {
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Asked at once and then once a frame.
Wait Until(std::function<bool()> condition);

// A coroutine that a component runs with StartRoutine, or that another routine runs with co_await. It does nothing
// until then. Take parameters by value and hold other objects by Ref: both must survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct promise_type {
        // The outermost routine of a chain knows which one is waiting, and for what.
        promise_type* outermost = this;
        Frame innermost;
        Wait wait;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct Waiting {
            bool over;
            bool await_ready() const noexcept { return over; }
            void await_suspend(Frame waiting) const noexcept { waiting.promise().outermost->innermost = waiting; }
            void await_resume() const noexcept {}
        };

        struct Calling {
            Frame callee;
            bool await_ready() const noexcept { return false; }
            Frame await_suspend(Frame calling) const noexcept {
                callee.promise().outermost = calling.promise().outermost;
                callee.promise().caller = calling;
                return callee;
            }
            void await_resume() const {
                if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
            }
        };

        struct Returning : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().caller; }
        };

        Waiting await_transform(Wait next) {
            const bool over = next.condition && next.condition();
            outermost->wait = std::move(next);
            return {over};
        }
        Calling await_transform(const Routine& callee) { return {callee.frame}; }

        Routine get_return_object() { return Routine(innermost = Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Returning final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Frames are recycled, so starting a routine in mid-run does not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size);
    };

private:
    friend class RoutineRunner;
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::uint64_t routineId) : id(routineId) {}

    Uncopied<std::uint64_t> id;
};
