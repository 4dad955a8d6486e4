/*
 * Plain settings of the simulated phone with their defaults, and the function that reads them from
 * JSON.
 */
#pragma once

class JsonReader;

// The stand-in phone, as data/host/device.json describes it.
struct DeviceProfile {
    struct Vibrator {
        bool present = true;
        bool amplitudeControl = true;
    };

    int memoryMB = 6144;
    int apiLevel = 33;
    bool online = true;
    char decimalSeparator = '.';
    Vibrator vibrator;
};

void Read(JsonReader& json, DeviceProfile& profile);
