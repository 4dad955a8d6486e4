#pragma once

#include "platform/core/Scenes.h"

// For OnCreate. The first component becomes T::Instance and survives every scene load; a later one destroys its node
// without ever starting. Answers whether this is the one that stays.
template <class T>
bool BecomePersistentSingleton(T& component) {
    if (T::Instance) {
        component.SetEnabled(false);
        component.GetNode().Destroy();
        return false;
    }
    T::Instance = component;
    Scenes::KeepAcrossLoads(component.GetNode());
    return true;
}
