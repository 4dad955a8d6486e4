/*
 * Fills the tests' records from JSON. The reader of each derived record passes it to the base
 * reader for the label, then reads its own fields as optional ones.
 */
#include "ab_testing/AbTestJson.h"

#include "platform/storage/JsonReader.h"

using KV::AbTesting::TestJsonBase;

// Null is how JSON says that there is no label, so it does not make the text unusable.
void KV::AbTesting::Read(JsonReader& json, TestJsonBase& record) {
    json.VisitOptional("testVariant", [&](JsonReader& label) {
        if (!label.IsNull()) ::Read(label, record.testVariant);
    });
}

void Read(JsonReader& json, MonetizationAbTestJson& record) {
    // The cast picks the base's overload, which is found through the namespace of its argument.
    // Without it the call would match this very function and never end.
    Read(json, static_cast<TestJsonBase&>(record));
    json.Optional("adGap", record.adGap);
    json.Optional("adAtLevel", record.adAtLevel);
}

void Read(JsonReader& json, RevenueAbTestJson& record) {
    Read(json, static_cast<TestJsonBase&>(record));
    // The keys must match those in the designers' variants and in the remote texts, as both are
    // read through here.
    json.Optional("adRevThreshold", record.adRevThreshold);
    json.Optional("minRevThreshold", record.minRevThreshold);
    json.Optional("impThreshold", record.impThreshold);
}

void Read(JsonReader& json, IapPackAbTestJson& record) {
    Read(json, static_cast<TestJsonBase&>(record));
    json.Optional("showIapPacks", record.showIapPacks);
    json.Optional("showStarterPackOnFail", record.showStarterPackOnFail);
    json.Optional("starterPackShowLevel", record.starterPackShowLevel);
    json.Optional("bumperPackSessionCount", record.bumperPackSessionCount);
    json.Optional("starterPackDurationHours", record.starterPackDurationHours);
    json.Optional("bumperPackDurationHours", record.bumperPackDurationHours);
}
