#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ab_testing/AbTestBase.h"
#include "ab_testing/AbTestData.h"
#include "platform/core/Component.h"

namespace KV::AbTesting {

// Settles each test's record, from remote configuration or from what a tester applied, and announces it through
// AbTestListener. It must start before the remote fetch ends.
class AbTestManager final : public Component {
public:
    static inline Ref<AbTestManager> Instance;

    void Start() override;

    // Announces what that test holds now.
    void GetSingleTestVAlues(AbTestType type) const;

    // Switches local mode on. Nothing is announced, so the game takes the text up at its next start.
    void OnApplyTestLocally(AbTestType testType, std::string_view test);
    void ChangeFetchingState(bool locally);

    // Each answers with something empty when there is no such test.
    const AbTestDatum& GetAbTestObj(AbTestType testType) const;
    std::string GetAppliedTest(AbTestType type) const;
    std::string GetTestRemarks(AbTestType type) const;
    std::string DefaultText(AbTestType type) const;

    AbTestData testData;
    bool isLocally = false;
    std::vector<std::shared_ptr<AbTestBase>> testJsonBases;

private:
    static bool SetTestLocally();
    void SetSetTestLocally(bool value);

    void OnFetchRemoteConfigSuccess();
    void OnFetchRemoteConfigFailed();
    void SetUPLocallyAppliedTest();

    AbTestBase* FindTest(AbTestType type) const;
    std::string SavedOrDefault(std::string_view keyPrefix, AbTestType type) const;
};

}  // namespace KV::AbTesting
