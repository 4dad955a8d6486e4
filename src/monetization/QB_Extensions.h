#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/ads/AdTypes.h"
#include "platform/core/PerLaunch.h"
#include "platform/kits/EventKit.h"
#include "platform/reflection/EnumNames.h"

// Helpers shared by advertising and analytics.
class QB_Extensions {
public:
    // The answer may be up to five seconds old.
    static bool InternetAvailable();
    // False the very first time an installation asks, true ever after.
    static bool ShowAppOpenAfterwards();

    static bool AdsRemoved();
    static void SetAdsRemoved(bool value);

    static std::optional<std::string_view> GetAdmobTestID(AdType type);

    static constexpr bool AndroidPlatform() { return true; }
    static constexpr bool IOSPlatform() { return false; }
    static constexpr bool NotEditor() { return true; }

    // Both are silent unless the advertising settings switch them on.
    static void LogDebug(std::string_view text);
    static void LogError(std::string_view text);
    static void ShowAndroidToast(std::string_view message, bool logOnDebug = false);

    // In GB, rounded up to one decimal.
    static float RamSize();

    static std::string FirstLetterSmall(std::string_view input);
    static std::string FirstLetterCapital(std::string_view input);
    // "{a : 1, b : 2}"
    static std::string DictionaryToString(const TextMap& dictionary);

    // The position among the declared values, ordered as unsigned numbers; -1 for a value that is not declared.
    template <class T>
    static constexpr int EnumIndex(T value) {
        if (EnumName(value).empty()) return -1;
        const auto comesBefore = [value](const Enumerator& each) { return unsigned(each.value) < unsigned(value); };
        return int(std::ranges::count_if(kEnumerators<T>, comesBefore));
    }

private:
    static constexpr float InternetCacheInterval = 5;

    static inline PerLaunch<bool> _cachedInternetAvailable;
    static inline PerLaunch<double> _internetCacheTime{-10};
};
