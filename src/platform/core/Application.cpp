/*
 * Forwards requests to the device of the current host, which SetHost installs as a plain pointer
 * without taking ownership. Until one is set, or after it is set to null, GetHost throws and so
 * does each call that needs the device.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Device.h"
#include "platform/core/Host.h"

namespace {
const Host* currentHost = nullptr;
}  // namespace

int Application::MemoryMB() { return GetHost().device.MemoryMB(); }
bool Application::IsOnline() { return GetHost().device.IsOnline(); }
std::int64_t Application::LocalClockTicks() { return GetHost().device.LocalClockTicks(); }
void Application::SetTargetFrameRate(int framesPerSecond) { GetHost().device.SetTargetFrameRate(framesPerSecond); }
void Application::KeepScreenOn() { GetHost().device.KeepScreenOn(); }
void Application::Quit() { GetHost().device.RequestQuit(); }

bool Application::IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    // Taken as unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not negative and
    // mistaken for control characters.
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' ' || character == 0x7F; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

void Application::OpenUrl(std::string_view url) {
    if (IsWebAddress(url)) {
        GetHost().device.OpenUrl(url);
    } else {
        Log::Warning("Refusing to open '{}', which is not a web address.", url);
    }
}

const Host& Application::GetHost() {
    if (!currentHost) throw std::logic_error("the application is not launched");
    return *currentHost;
}

void Application::SetHost(const Host* host) { currentHost = host; }

bool Application::IsLaunched() { return currentHost != nullptr; }
