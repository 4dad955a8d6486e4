#pragma once

#include <type_traits>
#include <utility>

class PerLaunchBase {
public:
    PerLaunchBase(const PerLaunchBase&) = delete;
    PerLaunchBase& operator=(const PerLaunchBase&) = delete;

    static void ResetAll() {
        for (PerLaunchBase* each = first; each; each = each->next) each->Reset();
    }

protected:
    PerLaunchBase() : next(std::exchange(first, this)) {}
    ~PerLaunchBase() = default;

private:
    virtual void Reset() = 0;

    static inline constinit PerLaunchBase* first = nullptr;
    PerLaunchBase* next;
};

// A static that every launch puts back to its initial value. Every static that holds state of a launch is of this
// type, unless it empties by itself, as a Ref does. It must have static storage.
//
//     static inline PerLaunch<int> DeafultDaimondPrice{1};
template <class T>
class PerLaunch final : PerLaunchBase {
public:
    PerLaunch() = default;
    explicit PerLaunch(T initialValue) : value(initialValue), initial(std::move(initialValue)) {}

    PerLaunch& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override {
        if constexpr (std::is_copy_assignable_v<T>) {
            value = initial;
        } else {
            value = T{};
        }
    }

    T value{};
    T initial{};
};
