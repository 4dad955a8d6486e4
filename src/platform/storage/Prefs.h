#pragma once

#include <string_view>

// The preference store: integers and texts by key. A value of the other type reads as absent. It saves itself.
namespace Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int whenAbsent = 0);
// Good until the next write.
std::string_view GetString(std::string_view key, std::string_view whenAbsent = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

}  // namespace Prefs
