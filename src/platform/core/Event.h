#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Faults.h"
#include "platform/core/Object.h"

using ListenerId = std::uint64_t;

// A list of callbacks, called in the order added. A subscription dies with its owner. One added while the event is
// being raised waits for the next time; one removed before its turn is not called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) : lastId(other.lastId) {
        for (const Listener& listener : other.listeners) {
            if (listener.bound) listeners.push_back(listener);
        }
    }
    Event& operator=(const Event&) = default;

    // Calls `method` on `target`, with the `fixed` arguments before the event's own. This is how a template is wired:
    // an instantiated copy of the event calls the copy of the target.
    template <class T, class Method, class... Fixed>
    ListenerId Bind(T& target, Method method, Fixed... fixed) {
        const auto call = [method, fixed...](Object* owner, Args... args) {
            (static_cast<T*>(owner)->*method)(fixed..., args...);
        };
        return Append({.owner = target, .owned = true, .bound = true, .call = call});
    }

    // The callback may capture its owner by pointer, so copies of the event leave it out.
    template <class Callback>
    ListenerId Add(Object& owner, Callback callback) {
        return Append({.owner = owner, .owned = true, .call = IgnoringOwner(std::move(callback))});
    }

    // For a static class, which lasts as long as the launch.
    template <class Callback>
    ListenerId AddUnowned(Callback callback) {
        return Append({.call = IgnoringOwner(std::move(callback))});
    }

    void Remove(ListenerId id) {
        std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllOf(Object& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.Get() == &owner; });
    }
    void Clear() { listeners.clear(); }

    void Raise(Args... args) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.owned && !listener.owner; });
        const ListenerId newest = lastId;
        for (const Listener* next = After(0); next && next->id <= newest;) {
            const Listener listener = *next;  // The callback may change the list.
            if (!listener.owned || listener.owner) Guarded([&] { listener.call(listener.owner.Get(), args...); });
            next = After(listener.id);
        }
    }

private:
    struct Listener {
        ListenerId id = 0;
        Ref<Object> owner;
        bool owned = false;
        bool bound = false;
        std::function<void(Object*, Args...)> call;
    };

    template <class Callback>
    static auto IgnoringOwner(Callback callback) {
        return [callback = std::move(callback)](Object*, Args... args) { callback(args...); };
    }

    ListenerId Append(Listener listener) {
        listener.id = ++lastId;
        listeners.push_back(std::move(listener));
        return lastId;
    }

    const Listener* After(ListenerId id) const {
        for (const Listener& listener : listeners) {
            if (listener.id > id) return &listener;
        }
        return nullptr;
    }

    std::vector<Listener> listeners;
    ListenerId lastId = 0;
};
