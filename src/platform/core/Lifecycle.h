#pragma once

#include <vector>

class Component;
class Node;

// Gives components their callbacks, and destroys nodes.
class Lifecycle {
public:
    // Brings the subtree in line with the activeSelf flags in and above it.
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Doom(Node& node);
    static void DestroyDoomed();
    // Only between callbacks, when nobody is holding a plain pointer.
    static void DestroyNow(Node& node);

private:
    static void UpdateActiveFlags(Node& node, std::vector<Component*>& affected);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void NotifyDestroyed(Node& node);
    static bool IsDoomed(const Node& node);
    static bool AwaitsStart(const Component& component);
};
