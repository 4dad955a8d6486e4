#pragma once

#include <string>

class JsonReader;

// data/interface.json
struct InterfaceSettings {
    std::string privacyUrl;
    // The longest that the loading screen waits for the kits, in seconds.
    float loadingTime = 0;
};

void Read(JsonReader& json, InterfaceSettings& settings);
