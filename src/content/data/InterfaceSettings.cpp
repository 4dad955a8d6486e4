/*
 * Reads the interface settings, refusing a privacy address that is not a web address and a loading
 * time outside 0 to 600 seconds.
 */
#include "content/data/InterfaceSettings.h"

#include "platform/core/Application.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr double kLongestLoadingTime = 600;

}  // namespace

void Read(JsonReader& json, InterfaceSettings& settings) {
    if (json.Required("privacyUrl", settings.privacyUrl) && !Application::IsWebAddress(settings.privacyUrl)) {
        json.Refuse("privacyUrl", "must be an http or https address");
    }
    json.Required("loadingTime", settings.loadingTime, 0, kLongestLoadingTime);
}
