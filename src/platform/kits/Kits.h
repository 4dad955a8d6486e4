#pragma once

class AttributionKit;
class ConsentKit;
class EventKit;
class FirstNetworkKit;
class SecondNetworkKit;
class ServiceKit;

// The outside kits, which the host provides. They are called on the main thread and every call returns at once: a
// report always comes later, never inside the call that caused it, and may never come at all.
struct Kits {
    FirstNetworkKit& firstNetwork;
    SecondNetworkKit& secondNetwork;
    ConsentKit& consent;
    ServiceKit& service;
    AttributionKit& attribution;
    EventKit& events;
};

// Throws when the host has none.
Kits& GetKits();
