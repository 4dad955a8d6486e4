#pragma once

#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

// The engine log. Every launch begins with it switched on. Any thread may write to it.
namespace Log {

bool Enabled();
void SetEnabled(bool enabled);
void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled()) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled()) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled()) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// How a bool is spelt in a log line.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Log
