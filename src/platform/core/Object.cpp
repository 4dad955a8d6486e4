/*
 * Hands out, fills and recycles the slots that handles point to: a slot is reserved, bound to its
 * object, and released by that object's destructor.
 */
#include "platform/core/Object.h"

#include <stdexcept>

#include "platform/reflection/TypeName.h"

std::vector<Handles::Slot> Handles::slots;
std::vector<std::uint32_t> Handles::freeSlots;

Object::~Object() {
    if (handle.index != 0) Handles::Release(handle);
}

void Handles::ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("use of an empty Ref<" + TypeName(type) + ">");
}

Handle Handles::Reserve() {
    if (freeSlots.empty()) {
        // The first call makes two slots and offers index 1, which leaves index 0 unused.
        slots.resize(std::max<std::size_t>(slots.size() + 1, 2));
        freeSlots.push_back(std::uint32_t(slots.size() - 1));
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

void Handles::Bind(Handle handle, Object& object) {
    slots[handle.index].object = &object;
    object.handle = handle;
}

void Handles::Release(Handle handle) {
    // The higher generation makes handles to the old object resolve to null once the slot is
    // reused.
    slots[handle.index] = {.generation = handle.generation + 1};
    freeSlots.push_back(handle.index);
}

Handle Handles::CopyOf(Handle handle) {
    const std::uint32_t copy = Resolve(handle) ? slots[handle.index].copy : 0;
    return copy == 0 ? handle : Handle{copy, slots[copy].generation};
}
