#include "ab_testing/AbTestBase.h"

#include "ab_testing/AbTestListener.h"

namespace KV::AbTesting {

void AbTestBase::SetTestData(std::string_view, bool isLocally) {
    testAppliedLocally = isLocally;
    remarks = isLocally ? "Test Applied Locally" : "Test Fetched From FireBase";
}

void AbTestBase::ApplyLastFetchedTest() const {
    // Held on to, since a subscriber may give the test another record.
    if (const auto record = test) AbTestListener::InvokeForType(AbTestType, *record);
}

}  // namespace KV::AbTesting
