/*
 * Passes log lines to the host's device while an atomic switch is on.
 */
#include "platform/core/Log.h"

#include <atomic>

#include "platform/core/Application.h"
#include "platform/core/Device.h"
#include "platform/core/Host.h"

namespace {
std::atomic<bool> enabled = false;
}  // namespace

bool Log::Enabled() { return enabled; }

void Log::SetEnabled(bool value) { enabled = value; }

void Log::Write(LogLevel level, std::string_view line) {
    // Tested here too, for callers that skip the templates.
    if (Enabled()) Application::GetHost().device.WriteLog(level, line);
}
