/*
 * Gives game code free functions over the preference store that the application's host holds,
 * looking the store up on each call.
 */
#include "platform/storage/Prefs.h"

#include "platform/core/Application.h"
#include "platform/core/Host.h"
#include "platform/storage/PrefStore.h"

namespace {
PrefStore& Store() { return Application::GetHost().prefs; }
}  // namespace

bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

int Prefs::GetInt(std::string_view key, int whenAbsent) {
    // std::get_if answers null for a null pointer too, so an absent key and a value of the other
    // type both give the fallback.
    const int* value = std::get_if<int>(Store().Find(key));
    return value ? *value : whenAbsent;
}

std::string_view Prefs::GetString(std::string_view key, std::string_view whenAbsent) {
    const std::string* value = std::get_if<std::string>(Store().Find(key));
    return value ? *value : whenAbsent;
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, value); }
