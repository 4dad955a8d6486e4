#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ab_testing/AbTestJson.h"
#include "ab_testing/AbTestType.h"

namespace KV::AbTesting {

// One test, and the record that it holds now.
class AbTestBase {
public:
    AbTestBase(AbTesting::AbTestType type, std::string name) : AbTestType(type), testName(std::move(name)) {}
    virtual ~AbTestBase() = default;

    virtual void SetTestData(std::string_view text, bool isLocally);
    // Announces the held record.
    void ApplyLastFetchedTest() const;
    bool isTestAppliedLocally() const { return testAppliedLocally; }

    AbTesting::AbTestType AbTestType;
    std::string testName;
    std::shared_ptr<const TestJsonBase> test;
    bool testAppliedLocally = false;
    std::string remarks;
};

}  // namespace KV::AbTesting
