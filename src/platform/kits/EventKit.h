#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A map from text to text that keeps the order in which it was filled.
using TextMap = std::vector<std::pair<std::string, std::string>>;

// The event-analytics kit.
class EventKit {
public:
    virtual ~EventKit() = default;

    virtual void Start() = 0;
    virtual bool HasStarted() const = 0;
    virtual void Send(std::string_view eventName, const TextMap& parameters) = 0;
};
