/*
 * Declares the attribution and event kits that pass what they receive to one KitContext. Both keep
 * it by reference, so it must outlive them and the start-up actions they hand over, which capture
 * this.
 */
#pragma once

#include "platform/kits/AttributionKit.h"
#include "platform/kits/EventKit.h"

class KitContext;

// The two kits that only start and then take what they are sent.

class StandInAttribution final : public AttributionKit {
public:
    explicit StandInAttribution(KitContext& kitContext) : context(kitContext) {}

    void Prepare(const std::string& appKey) override;
    void Start(const std::string& appKey, Configuration configuration) override;
    void Track(const Impression& impression) override;

private:
    KitContext& context;
};

class StandInEvents final : public EventKit {
public:
    explicit StandInEvents(KitContext& kitContext) : context(kitContext) {}

    void Start() override;
    // Turns true in the action that Start gives to AfterStartUp, not in the body of Start.
    bool HasStarted() const override { return hasStarted; }
    void Send(std::string_view eventName, const TextMap& parameters) override;

private:
    KitContext& context;
    bool hasStarted = false;
};
