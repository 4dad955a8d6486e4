#pragma once

#include <vector>

#include "game/data/Structs.h"
#include "platform/core/Component.h"

class AudioSource;
class BulletFireSound;
class HapticsManager;

// The one player of sounds, music and pulses. Every request gives its pulse first, if vibration is on, and then its
// sound, if sound is on.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Instance;

    void Start() override;

    // Cuts off the interface sound before it.
    void PlayUISounds(uiSound sound, HapticsType pulse);
    // Cuts off a different squad sound, and lets the same one ring out.
    void PlayPlayerSounds(playerSound sound, HapticsType pulse);
    // At most one in 0.25 s of game time. Gunfire is the exception: every shot has its own source, and no pulse.
    void PlayBattleSounds(battleSound sound, HapticsType pulse);
    void PlayHaptics(HapticsType type);
    void PlaySimpleHaptiucs();
    void BgMusic(bool enable);

    // Takes a gunfire source out of the pool, and puts one back.
    BulletFireSound& BulletSound();
    void SetBulletSound(BulletFireSound& source);

    Ref<HapticsManager> haptics;
    Ref<AudioSource> bg, ui, player, battle;
    std::vector<UISounds> uiSounds;
    std::vector<BattleSounds> battleSounds;
    std::vector<PlayerSounds> playerSounds;
    Ref<BulletFireSound> bulletFire;

private:
    BattleSounds curbattle{};
    PlayerSounds curplayer{};
    double battleSoundCooldown = 0;
    std::vector<Ref<BulletFireSound>> bulletFirePoolings;
};
