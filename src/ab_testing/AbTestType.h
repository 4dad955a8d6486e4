#pragma once

namespace KV::AbTesting {

// A value's name is its test's remote-configuration key and the suffix of its saved keys.
enum class AbTestType { None, Monetization_Test, Revenue_Test, Iap_Packs_Test };

}  // namespace KV::AbTesting
