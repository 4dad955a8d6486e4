#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class DataProblems;

// How the stand-in kits behave, as data/host/kits.json and remote_config.json describe it. Times are real seconds.
struct KitProfile {
    struct StartUp {
        // False for a kit that never reports its start.
        bool starts = true;
        double startSeconds = 0.1;
    };

    enum class Showing { Normal, Fails, ClosesBeforeReward };

    struct Network : StartUp {
        double loadSeconds = 0.3;
        bool fill = true;
        std::vector<std::string> unitsWithoutFill;
        Showing showing = Showing::Normal;
        // What one impression earns, by the name of its format.
        std::map<std::string, double> paid;
        // The second network always pays in US dollars.
        std::string currency = "USD";
    };

    enum class ConsentOutcome { Asks, NotRequired, Accepted, Refused, UpdateFails, FormFails };

    struct Consent {
        double seconds = 0.1;
        ConsentOutcome outcome = ConsentOutcome::Asks;
    };

    enum class Check { Available, Missing, Fails, Cancelled };
    enum class Fetch { NewValues, NothingNew, Fails, Cancelled };

    struct Service : StartUp {
        // The outcome of each dependency check in turn; the last repeats.
        std::vector<Check> checks{Check::Available};
        double fetchSeconds = 0.1;
        Fetch fetch = Fetch::NewValues;
    };

    Network firstNetwork;
    Network secondNetwork;
    Consent consent;
    Service service;
    StartUp attribution;
    StartUp events;
    std::map<std::string, std::string> remoteValues;
};

KitProfile LoadKitProfile(const std::filesystem::path& hostFolder, DataProblems& problems);
