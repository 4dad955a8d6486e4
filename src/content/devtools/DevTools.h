#pragma once

#include "ab_testing/AbTestData.h"

// The manager of the A/B tests, for the first scene. It survives every load.
void BuildAbTestManager(const KV::AbTesting::AbTestData& tests);

// The developer panel, the advertising test panel and the A/B test panel, which players' builds leave out.
void BuildTestingObjects();
