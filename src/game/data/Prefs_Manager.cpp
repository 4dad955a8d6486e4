/*
 * Stores progress, currency and settings under fixed keys in Prefs. The level setters write the
 * store and the cache together, so later reads need no store access. Currency, the win multiplier
 * and the session count go to the store on every call, while the sound, music and vibration
 * switches also refresh their public mirrors.
 */
#include "game/data/Prefs_Manager.h"

#include <algorithm>
#include <string_view>

#include "platform/core/NumberText.h"
#include "platform/storage/Prefs.h"

namespace {

// These names are part of every player's save. Changing one leaves the old value unread, and the
// player gets the default back.
constexpr std::string_view kLevelKey = "Tarvo_Brin_Level";
constexpr std::string_view kWinMultiplierKey = "RevenueWinMultiplier";
constexpr std::string_view kCoinsKey = "Coins";
constexpr std::string_view kDiamondsKey = "Diamonds";
constexpr std::string_view kQualityKey = "QualityIsSD";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kVibrationKey = "Vibration";
constexpr std::string_view kSessionCountKey = "GameSessionCount";

// The key and upper limit of one upgrade track, so that all three follow the same rules.
struct SavedUpgrade {
    std::string_view key;
    int maxLevel;

    // A missing entry reads as 1, and a damaged one is pulled into range: 50 with a maximum of 42
    // reads as 42.
    int Read() const { return std::clamp(Prefs::GetInt(key, 1), 1, maxLevel); }

    // Answers what it stored. That may be 0, which the next launch reads as 1.
    int Write(int level) const {
        const int stored = std::clamp(level, 0, maxLevel);
        Prefs::SetInt(key, stored);
        return stored;
    }
};

// A level above these limits is cut on saving, whatever limit the caller applied.
constexpr SavedUpgrade kFireRate{"FireRate", 42};
constexpr SavedUpgrade kDamage{"Damage_Rate", 32};
constexpr SavedUpgrade kRevenue{"Revenue", 100};

// A switch that was never saved is on. Any stored number other than 1 counts as off.
bool ReadSwitch(std::string_view key) { return Prefs::GetInt(key, 1) == 1; }

void WriteSwitch(std::string_view key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }

}  // namespace

int Prefs_Manager::UserLevel() {
    // The marker for an unread level is -1, which the lower limit of 0 keeps apart from a level
    // that was read.
    if (Level == kNotRead) Level = std::max(Prefs::GetInt(kLevelKey), 0);
    return Level;
}

// The assignment inside the call gives the cache and the store the same number.
void Prefs_Manager::SetUserLevel(int value) { Prefs::SetInt(kLevelKey, Level = value); }

int Prefs_Manager::FireRate_Lvl() {
    if (fire_Level == kNotRead) fire_Level = kFireRate.Read();
    return fire_Level;
}

// Caches what was really stored, not what was asked for: setting 60 leaves 42 in both places.
void Prefs_Manager::SetFireRate_Lvl(int value) { fire_Level = kFireRate.Write(value); }

int Prefs_Manager::Damage_Lvl() {
    if (Damage_Level == kNotRead) Damage_Level = kDamage.Read();
    return Damage_Level;
}

void Prefs_Manager::SetDamage_Lvl(int value) { Damage_Level = kDamage.Write(value); }

int Prefs_Manager::Revenue_Lvl() {
    if (Revenue_Level == kNotRead) Revenue_Level = kRevenue.Read();
    return Revenue_Level;
}

void Prefs_Manager::SetRevenue_Lvl(int value) { Revenue_Level = kRevenue.Write(value); }

// Goes through the setters so that the cached levels are reset along with the saved ones.
void Prefs_Manager::ClearButtonsData() {
    SetFireRate_Lvl(1);
    SetDamage_Lvl(1);
}

// Only a damaged save holds less than 1, with which kills would pay nothing for ever, or even cost coins.
int Prefs_Manager::RevenueWinMultiplier() { return std::max(Prefs::GetInt(kWinMultiplierKey, 1), 1); }

// Stored as given; the lower limit of 1 is applied on reading.
void Prefs_Manager::SetRevenueWinMultiplier(int value) { Prefs::SetInt(kWinMultiplierKey, value); }

// The phone's language, and with it the decimal separator, may have changed since the text was written.
double Prefs_Manager::Coins() { return NumberText::ParseEitherSeparator(Prefs::GetString(kCoinsKey, "0")).value_or(0); }

// Kept as text, so a balance can exceed the range of an int. Text that cannot be parsed reads as 0
// coins.
void Prefs_Manager::SetCoins(double value) { Prefs::SetString(kCoinsKey, NumberText::Exact(value)); }

int Prefs_Manager::Diamonds() { return Prefs::GetInt(kDiamondsKey); }

void Prefs_Manager::SetDiamonds(int value) { Prefs::SetInt(kDiamondsKey, value); }

bool Prefs_Manager::QualityIsSD() { return ReadSwitch(kQualityKey); }

void Prefs_Manager::SetQualityIsSD(bool value) { WriteSwitch(kQualityKey, value); }

// Each read goes to the store and refreshes the mirror, so the two agree afterwards.
bool Prefs_Manager::SoundEnabled() { return isSounds = ReadSwitch(kSoundKey); }

void Prefs_Manager::SetSoundEnabled(bool value) { WriteSwitch(kSoundKey, isSounds = value); }

bool Prefs_Manager::MusicEnabled() { return isMusic = ReadSwitch(kMusicKey); }

void Prefs_Manager::SetMusicEnabled(bool value) { WriteSwitch(kMusicKey, isMusic = value); }

bool Prefs_Manager::VibrationEnabled() { return isVibration = ReadSwitch(kVibrationKey); }

void Prefs_Manager::SetVibrationEnabled(bool value) { WriteSwitch(kVibrationKey, isVibration = value); }

int Prefs_Manager::game_sessionCount() { return Prefs::GetInt(kSessionCountKey); }

void Prefs_Manager::Setgame_sessionCount(int value) { Prefs::SetInt(kSessionCountKey, value); }
