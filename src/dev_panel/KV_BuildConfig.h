#pragma once

class JsonReader;

namespace Kv::BuildConfg {

enum class KV_BuildMode { Testing, Production };

struct KV_BuildConfig {
    // Whether the scenes get the developer panel, the A/B panel and the advertising test panel.
    bool HasTestingObjects() const { return buildMode == KV_BuildMode::Testing || !disableTestingObjectsInProduction; }

    KV_BuildMode buildMode = KV_BuildMode::Testing;
    bool disableTestingObjectsInProduction = true;
};

void Read(JsonReader& json, KV_BuildConfig& config);

}  // namespace Kv::BuildConfg
