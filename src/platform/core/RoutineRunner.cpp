// A routine's own code may start and stop routines, itself included. So entries are only ever removed between passes,
// they are found by index after every resumption, and a frame is never destroyed while it is executing.
#include "platform/core/RoutineRunner.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Faults.h"
#include "platform/core/Time.h"

namespace {

struct Entry {
    std::uint64_t id;
    Handle owner;
    std::optional<Routine> routine;
    std::uint64_t waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;

    void Stop() {
        stopped = true;
        if (!executing) routine.reset();
    }
};

// Routines end with their owners, so none is left running for the next launch.
std::vector<Entry> entries;
std::uint64_t lastId = 0;

Entry* FindRunning(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id && !found->stopped ? &*found : nullptr;
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const std::uint64_t id = ++lastId;
    entries.push_back({id, owner.GetHandle(), std::move(routine)});
    Resume(entries.size() - 1);
    return RoutineHandle(id);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].owner == owner.GetHandle()) entries[i].Stop();
    }
}

void RoutineRunner::ResumeDue() {
    std::erase_if(entries, [](const Entry& entry) { return entry.stopped; });
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].stopped && entries[i].waitingSinceFrame != Time::FrameNumber() && IsDue(i)) Resume(i);
    }
}

// A condition is the routine's own code too. One that throws ends its routine, or it would throw in every frame.
bool RoutineRunner::IsDue(std::size_t index) {
    const Wait& wait = entries[index].routine->frame.promise().wait;
    if (!Time::HasReached(Time::Now(), wait.gameTime) || !Time::HasReached(Time::RealNow(), wait.realTime)) {
        return false;
    }
    if (!wait.condition) return true;

    std::optional<bool> holds;
    entries[index].executing = true;
    Guarded([&] { holds = wait.condition(); });

    Entry& entry = entries[index];
    entry.executing = false;
    if (!holds.has_value() || entry.stopped) entry.Stop();
    return !entry.stopped && *holds;
}

void RoutineRunner::Resume(std::size_t index) {
    const Routine::Frame frame = entries[index].routine->frame;
    entries[index].executing = true;
    frame.promise().innermost.resume();

    Entry& entry = entries[index];
    entry.executing = false;
    entry.waitingSinceFrame = Time::FrameNumber();
    if (frame.promise().failure) Guarded([&] { std::rethrow_exception(frame.promise().failure); });
    if (frame.done() || entry.stopped) entry.Stop();
}

bool RoutineHandle::IsRunning() const { return FindRunning(id.value) != nullptr; }

void RoutineHandle::Stop() {
    if (Entry* entry = FindRunning(id.value)) entry->Stop();
}
