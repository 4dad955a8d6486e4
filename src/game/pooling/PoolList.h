#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Node.h"

// The idle objects of a pool, first in, first out. It is a ring with a slot for every object that the pool has made, so
// taking and returning neither shift nor allocate. T is a Node or a component.
template <class T>
class PoolList {
public:
    std::size_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    const Ref<T>& operator[](std::size_t index) const { return ring[SlotOf(index)]; }

    bool Contains(const T& item) const {
        for (std::size_t i = 0; i < size; ++i) {
            if ((*this)[i].GetHandle() == item.GetHandle()) return true;
        }
        return false;
    }

    // Makes an object for this pool, without listing it.
    T& Create(const T& original) {
        std::erase_if(made, [](const Ref<T>& item) { return !item; });  // Some go down with their level.
        made.emplace_back(Clone(original));
        if (made.size() > ring.size()) Grow();
        return *made.back();
    }

    // The front object or, from an empty list, an inactive clone of the pool's first instance. While there is no such
    // instance it clones the template, and that clone becomes it.
    T& TakeOrClone(const Ref<T>& prefab, Ref<T>& firstInstance) {
        if (!IsEmpty()) return TakeFront();
        T& clone = Create(firstInstance ? *firstInstance : *prefab);
        clone.SetActive(false);
        if (!firstInstance) firstInstance = clone;
        return clone;
    }

    // Appends the object and deactivates it.
    void Store(T& item) {
        if (size == ring.size()) Grow();
        ring[SlotOf(size++)] = item;
        item.SetActive(false);
    }

    // Also takes it off the track, where it would be destroyed with the level. One that is already listed is ignored.
    void StoreOnce(T& item) {
        if (Contains(item)) return;
        Store(item);
        NodeOf(item).SetParent(nullptr);
    }

    // Takes back everything that the pool has made, wherever it is.
    void Recall() {
        Clear();
        for (const Ref<T>& item : made) {
            if (!item) continue;
            Store(*item);
            NodeOf(*item).SetParent(nullptr);
        }
    }

    // The first object that matches, or null. The others keep their order.
    template <class Predicate>
    T* TakeFirst(Predicate matches) {
        for (std::size_t i = 0; i < size; ++i) {
            if (!matches(*(*this)[i])) continue;
            for (; i > 0; --i) std::swap(ring[SlotOf(i)], ring[SlotOf(i - 1)]);
            return &TakeFront();
        }
        return nullptr;
    }

    void Clear() { size = 0; }

private:
    static constexpr std::size_t kFirstCapacity = 16;

    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }

    static T& Clone(const T& original) {
        if constexpr (std::is_same_v<T, Node>) {
            return original.Instantiate();
        } else {
            return Instantiate(original);
        }
    }

    // The capacity is a power of two.
    std::size_t SlotOf(std::size_t index) const { return (front + index) & (ring.size() - 1); }

    // The list must not be empty.
    T& TakeFront() {
        T& item = *ring[front];
        front = SlotOf(1);
        --size;
        return item;
    }

    void Grow() {
        std::rotate(ring.begin(), ring.begin() + front, ring.end());
        front = 0;
        ring.resize(std::max(kFirstCapacity, ring.size() * 2));
    }

    std::vector<Ref<T>> ring;
    std::size_t front = 0;
    std::size_t size = 0;
    // Listed or not.
    std::vector<Ref<T>> made;
};
