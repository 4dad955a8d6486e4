#pragma once

#include <string>
#include <vector>

#include "ab_testing/AbTestType.h"

class JsonReader;

namespace KV::AbTesting {

// What the designers say about one test.
struct AbTestDatum {
    AbTesting::AbTestType AbTestType = AbTestType::None;
    std::string testName;
    // The variants that the panel offers, as JSON texts. The first is the default.
    std::vector<std::string> testStrings;
};

struct AbTestData {
    std::vector<AbTestDatum> records;
};

// From a designers' file, where each variant is written as an object and must be a record of its test.
void Read(JsonReader& json, AbTestDatum& datum);
void Read(JsonReader& json, AbTestData& data);

}  // namespace KV::AbTesting
