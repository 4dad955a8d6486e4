#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

// Index 0 is never given out, so a zeroed handle is empty.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(Handle, Handle) = default;
};

// What a Ref can point at: a node or a component.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    Object() = default;
    Object(const Object&) {}

private:
    friend class Handles;
    Handle handle;
};

// The table behind every Ref. Generations are never reset, so a Ref left in a static reads as empty in the next launch.
class Handles {
public:
    static Object* Resolve(Handle handle) {
        if (handle.index == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    // True while Instantiate runs the copy constructors of components.
    static bool Copying() { return copying; }

    // While copying, the handle of an object inside the copied subtree becomes that of its copy.
    static Handle Redirect(Handle handle) { return copying ? CopyOf(handle) : handle; }

    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Object;
    friend class Node;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t copy = 0;
    };

    static Handle Reserve();
    static void Bind(Handle handle, Object& object);
    static void Release(Handle handle);
    static Handle CopyOf(Handle handle);

    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;
    static inline thread_local bool copying = false;
};

// A reference that may outlive its object, and reads as empty from then on. `->` and `*` throw on an empty one.
//
// Components are copied by their copy constructors, and a Ref copied that way follows its object into the new subtree.
// That is all it takes for a component to be part of a template.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : handle(object.GetHandle()) {}
    Ref(T* object) : handle(object ? object->GetHandle() : Handle{}) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        : handle(other.GetHandle()) {}

    Ref(const Ref& other) : handle(Handles::Redirect(other.handle)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* Get() const { return static_cast<T*>(Handles::Resolve(handle)); }
    explicit operator bool() const { return Handles::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) Handles::ThrowEmpty(typeid(T));
        return *object;
    }

    Handle GetHandle() const { return handle; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }

private:
    Handle handle;
};

// A value that belongs to one object alone, such as the id of its running tween: an instantiated copy starts afresh.
template <class T>
struct Uncopied {
    T value{};

    Uncopied() = default;
    explicit Uncopied(T initial) : value(initial) {}
    Uncopied(const Uncopied& other) : value(Handles::Copying() ? T{} : other.value) {}
    Uncopied& operator=(const Uncopied&) = default;
};
