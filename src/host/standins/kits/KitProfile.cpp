/*
 * Builds the profile of the kits from two JSON files in the host's folder. LoadKitProfile reads
 * kits.json through the Read overloads, one for each nested part, and then puts the remote values
 * from the second file into the same profile. Delays and payments are given ranges, and problems
 * are gathered in the DataProblems that the caller passes.
 */
#include "host/standins/kits/KitProfile.h"

#include "platform/storage/Json.h"

namespace {

constexpr double kLongestDelay = 3600;
constexpr double kLargestPayment = 1000;

void ReadPayments(JsonReader& json, std::map<std::string, double>& paid) {
    // Indexing the map makes an entry of 0 for each of the four formats before the reader looks
    // for a value. A payment may be negative, down to -1000.
    for (const char* format : {"Interstitial", "Rewarded", "AppOpen", "Banner"}) {
        json.Optional(format, paid[format], -kLargestPayment, kLargestPayment);
    }
}

}  // namespace

static void Read(JsonReader& json, KitProfile::StartUp& kit) {
    json.Optional("starts", kit.starts);
    json.Optional("startSeconds", kit.startSeconds, 0, kLongestDelay);
}

static void Read(JsonReader& json, KitProfile::Network& network) {
    // The cast picks the StartUp overload, which reads the fields that a network shares with other
    // kits. Without it this function would call itself without end.
    Read(json, static_cast<KitProfile::StartUp&>(network));
    json.Optional("loadSeconds", network.loadSeconds, 0, kLongestDelay);
    json.Optional("fill", network.fill);
    json.Optional("unitsWithoutFill", network.unitsWithoutFill);
    json.Optional("showing", network.showing);
    json.VisitOptional("paid", [&](JsonReader& paid) { ReadPayments(paid, network.paid); });
    json.Optional("currency", network.currency);
}

static void Read(JsonReader& json, KitProfile::Consent& consent) {
    json.Optional("seconds", consent.seconds, 0, kLongestDelay);
    json.Optional("outcome", consent.outcome);
}

static void Read(JsonReader& json, KitProfile::Service& service) {
    Read(json, static_cast<KitProfile::StartUp&>(service));
    // StandInService picks a check by the smaller of its count and size() - 1, which would wrap
    // round to a huge index for an empty list.
    if (json.Optional("checks", service.checks) && service.checks.empty()) json.Refuse("checks", "must not be empty");
    json.Optional("fetchSeconds", service.fetchSeconds, 0, kLongestDelay);
    json.Optional("fetch", service.fetch);
}

static void Read(JsonReader& json, KitProfile& profile) {
    json.Optional("firstNetwork", profile.firstNetwork);
    json.Optional("secondNetwork", profile.secondNetwork);
    json.Optional("consent", profile.consent);
    json.Optional("service", profile.service);
    json.Optional("attribution", profile.attribution);
    json.Optional("events", profile.events);
}

KitProfile LoadKitProfile(const std::filesystem::path& hostFolder, DataProblems& problems) {
    auto profile = Json::ReadFile<KitProfile>(hostFolder / "kits.json", problems);
    // This has to follow the first read, which makes the whole profile anew and would otherwise
    // replace these values.
    profile.remoteValues = Json::ReadFile<decltype(profile.remoteValues)>(hostFolder / "remote_config.json", problems);
    return profile;
}
