#pragma once

#include "platform/core/PerLaunch.h"

// The saved progress and settings. The levels are read from the store once and cached from then on.
class Prefs_Manager {
public:
    // The number of levels won. Only a damaged save holds less than 0, which reads as 0.
    static int UserLevel();
    static void SetUserLevel(int value);

    static int FireRate_Lvl();
    static void SetFireRate_Lvl(int value);
    static int Damage_Lvl();
    static void SetDamage_Lvl(int value);
    static int Revenue_Lvl();
    static void SetRevenue_Lvl(int value);
    // Puts fire rate and damage back to level 1; revenue is kept.
    static void ClearButtonsData();

    static int RevenueWinMultiplier();
    static void SetRevenueWinMultiplier(int value);
    static double Coins();
    static void SetCoins(double value);
    static int Diamonds();
    static void SetDiamonds(int value);

    static bool QualityIsSD();
    static void SetQualityIsSD(bool value);
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);

    static int game_sessionCount();
    static void Setgame_sessionCount(int value);

    // The index of the layout in play. Never saved.
    static inline PerLaunch<int> game_Level;
    // Mirrors of the three switches: false until the switch is first read or written.
    static inline PerLaunch<bool> isSounds;
    static inline PerLaunch<bool> isVibration;
    static inline PerLaunch<bool> isMusic;

private:
    static constexpr int kNotRead = -1;

    static inline PerLaunch<int> Level{kNotRead};
    static inline PerLaunch<int> fire_Level{kNotRead};
    static inline PerLaunch<int> Damage_Level{kNotRead};
    static inline PerLaunch<int> Revenue_Level{kNotRead};
};
