/*
 * Fills a build configuration from two JSON settings, each of them read as optional.
 */
#include "dev_panel/KV_BuildConfig.h"

#include "platform/storage/JsonReader.h"

void Kv::BuildConfg::Read(JsonReader& json, KV_BuildConfig& config) {
    json.Optional("buildMode", config.buildMode);
    json.Optional("disableTestingObjectsInProduction", config.disableTestingObjectsInProduction);
}
