#pragma once

#include "ab_testing/AbTestJson.h"
#include "ab_testing/AbTestType.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

namespace KV::AbTesting {

// The record is of its test's own class, and good only during the call.
using AbTestFetched = Event<AbTestType, const TestJsonBase&>;

class AbTestListener {
public:
    // Every subscriber hears of every test, but of nothing announced before it subscribed.
    static inline PerLaunch<AbTestFetched> OnAbTestFetched;

    static void InvokeForType(AbTestType type, const TestJsonBase& baseTest) { OnAbTestFetched->Raise(type, baseTest); }
};

}  // namespace KV::AbTesting
