/*
 * Reads the designers' list of tests and checks it on the way. Each variant is parsed as the
 * record of its test, then kept as text, because the tests parse their texts again when they are
 * given one. A test's type is read before its variants, since it picks the record that they are
 * checked against.
 */
#include "ab_testing/AbTestData.h"

#include <algorithm>

#include <fmt/core.h>

#include "ab_testing/AbTestJson.h"
#include "platform/storage/JsonReader.h"

namespace KV::AbTesting {

namespace {
template <class Record>
void CheckAs(JsonReader& variant) {
    // The record is thrown away: reading it is the whole check.
    Record record;
    Read(variant, record);
}

void CheckVariant(JsonReader& variant, AbTestType type) {
    switch (type) {
        case AbTestType::Monetization_Test: return CheckAs<MonetizationAbTestJson>(variant);
        case AbTestType::Revenue_Test: return CheckAs<RevenueAbTestJson>(variant);
        case AbTestType::Iap_Packs_Test: return CheckAs<IapPackAbTestJson>(variant);
        case AbTestType::None: return;
    }
}
}  // namespace

void Read(JsonReader& json, AbTestDatum& datum) {
    json.Required("AbTestType", datum.AbTestType);
    json.Required("testName", datum.testName);
    const bool listed = json.VisitRequired("testStrings", [&](JsonReader& variants) {
        variants.ForEachElement([&](JsonReader& variant) {
            CheckVariant(variant, datum.AbTestType);
            datum.testStrings.push_back(variant.Dump());
        });
    });
    if (listed && datum.testStrings.empty()) json.Refuse("testStrings", "must begin with the test's default");
}

// The panel and the manager know a test by its type, so a second record of one type would never be used.
void Read(JsonReader& json, AbTestData& data) {
    json.VisitRequired("records", [&](JsonReader& records) {
        records.ForEachElement([&](JsonReader& record) {
            AbTestDatum& datum = data.records.emplace_back();
            Read(record, datum);
            // The new record is already in the list, so the search finds at least that one. For
            // the types Revenue, Iap, Revenue, the third record finds index 0 and is refused as a
            // repeat of records[0].
            const auto first = std::ranges::find(data.records, datum.AbTestType, &AbTestDatum::AbTestType);
            if (datum.AbTestType != AbTestType::None && &*first != &datum) {
                record.Refuse("AbTestType",
                              fmt::format("repeats the test of records[{}]", first - data.records.begin()));
            }
        });
    });
}

}  // namespace KV::AbTesting
