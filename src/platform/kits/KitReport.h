#pragma once

#include <type_traits>

#include "platform/core/MainThread.h"
#include "platform/core/Object.h"

// Callbacks to hand to a kit. A kit may keep one for as long as it likes: it does nothing once its owner is gone.

// For a kit that reports on the main thread.
template <class T, class... Args>
auto ReportTo(T& owner, void (T::*handler)(Args...)) {
    return [target = Ref<T>(owner), handler](Args... args) {
        if (T* live = target.Get()) (live->*handler)(args...);
    };
}

// For a kit that reports on any thread. The handler runs on the main thread in a later frame, in the order reported.
template <class T, class... Args>
auto PostedReportTo(T& owner, void (T::*handler)(Args...)) {
    return [report = ReportTo(owner, handler)](std::remove_cvref_t<Args>... args) {
        MainThread::Post([report, args...] { report(args...); });
    };
}
