#pragma once

#include "ab_testing/AbTestBase.h"
#include "ab_testing/AbTestManager.h"
#include "platform/storage/Json.h"

// A test whose texts are read as a Record. An unusable text stands for the test's default.
template <class Record>
class AbTestOf final : public KV::AbTesting::AbTestBase {
public:
    using AbTestBase::AbTestBase;

    void SetTestData(std::string_view text, bool isLocally) override {
        try {
            Hold(text);
        } catch (const DataError&) {
            Hold(KV::AbTesting::AbTestManager::Instance->DefaultText(AbTestType));
        }
        AbTestBase::SetTestData(text, isLocally);
    }

private:
    void Hold(std::string_view text) { test = std::make_shared<const Record>(Json::ReadText<Record>(text)); }
};

using MonetizationAbTest = AbTestOf<MonetizationAbTestJson>;
using RevenueAbTest = AbTestOf<RevenueAbTestJson>;
using IapPackAbTest = AbTestOf<IapPackAbTestJson>;
