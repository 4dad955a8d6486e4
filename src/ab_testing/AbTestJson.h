#pragma once

#include <string>

class JsonReader;

// The records of the tests. A key missing from a text leaves its field as it is here: defaults are never merged in.

namespace KV::AbTesting {

struct TestJsonBase {
    virtual ~TestJsonBase() = default;

    std::string testVariant;
};

void Read(JsonReader& json, TestJsonBase& record);

}  // namespace KV::AbTesting

struct MonetizationAbTestJson : KV::AbTesting::TestJsonBase {
    // Seconds between interstitials.
    int adGap = 0;
    // The saved level from which they are allowed.
    int adAtLevel = 0;
};

struct RevenueAbTestJson : KV::AbTesting::TestJsonBase {
    float adRevThreshold = 0;
    float minRevThreshold = 0;
    int impThreshold = 0;
};

struct IapPackAbTestJson : KV::AbTesting::TestJsonBase {
    bool showIapPacks = false;
    bool showStarterPackOnFail = false;
    int starterPackShowLevel = 0;
    int bumperPackSessionCount = 0;
    float starterPackDurationHours = 0;
    float bumperPackDurationHours = 0;
};

void Read(JsonReader& json, MonetizationAbTestJson& record);
void Read(JsonReader& json, RevenueAbTestJson& record);
void Read(JsonReader& json, IapPackAbTestJson& record);
