/*
 * Reads a phone description from JSON into a DeviceProfile, where every setting is optional.
 */
#include "host/standins/DeviceProfile.h"

#include "platform/storage/JsonReader.h"

void Read(JsonReader& json, DeviceProfile& profile) {
    json.Optional("memoryMB", profile.memoryMB);
    json.Optional("apiLevel", profile.apiLevel, 1, 1000);
    json.Optional("online", profile.online);

    // Read into a local string first, so that a refused value such as ";" never reaches the
    // profile, which holds a single char.
    if (std::string separator; json.Optional("decimalSeparator", separator)) {
        if (separator == "." || separator == ",") {
            profile.decimalSeparator = separator.front();
        } else {
            json.Refuse("decimalSeparator", "must be a point or a comma");
        }
    }
    json.VisitOptional("vibrator", [&](JsonReader& vibrator) {
        vibrator.Optional("present", profile.vibrator.present);
        vibrator.Optional("amplitudeControl", profile.vibrator.amplitudeControl);
    });
}
