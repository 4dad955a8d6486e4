#pragma once

#include <cstdint>
#include <string_view>

struct Host;

// What game code may ask of the machine.
namespace Application {

// 0 when the device does not say.
int MemoryMB();
bool IsOnline();
// The local clock, in units of 100 ns since the first day of year 1.
std::int64_t LocalClockTicks();

void SetTargetFrameRate(int framesPerSecond);
void KeepScreenOn();
// Opens an http or https address; any other is refused with a warning.
void OpenUrl(std::string_view url);
bool IsWebAddress(std::string_view url);
void Quit();

// For the platform's own modules. Throws when no launch is running.
const Host& GetHost();
// For the engine.
void SetHost(const Host* host);
bool IsLaunched();

}  // namespace Application
