/*
 * Answers requests for sounds and pulses according to the player's settings. Interface, squad and
 * battle sounds each have one AudioSource, whose clip is looked up by type in a table, while
 * gunfire borrows sources from a pool that grows on demand. Start must run before others use
 * Instance.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>

#include "game/data/Prefs_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "presentation/haptics/HapticsManager.h"
#include "presentation/sound/BulletFireSound.h"

namespace {

constexpr float kGapBetweenBattleSounds = 0.25f;

// Returns a pointer into the table, valid while the table is unchanged, or null if the type has no
// entry. The first match wins.
template <class Entry, class Type>
const Entry* FindEntry(const std::vector<Entry>& table, Type type) {
    const auto found = std::ranges::find(table, type, &Entry::type);
    return found != table.end() ? &*found : nullptr;
}

void PlayOn(AudioSource& source, const AudioClip* clip) {
    source.clip = clip;
    source.Play();
}

}  // namespace

void SoundManager::Start() {
    Instance = this;
    Prefs_Manager::SoundEnabled();  // Fills the isSounds mirror.
    BgMusic(Prefs_Manager::MusicEnabled());
}

void SoundManager::PlayUISounds(uiSound sound, HapticsType pulse) {
    PlayHaptics(pulse);
    if (!Prefs_Manager::isSounds) return;
    if (const UISounds* entry = FindEntry(uiSounds, sound)) PlayOn(*ui, entry->sound);
}

void SoundManager::PlayPlayerSounds(playerSound sound, HapticsType pulse) {
    PlayHaptics(pulse);
    if (!Prefs_Manager::isSounds) return;
    // The last entry is remembered, so a repeated request needs no lookup and is ignored while its
    // clip still plays. A type without an entry leaves both the memory and the playing sound
    // alone.
    if (sound == curplayer.type) {
        if (!player->IsPlaying()) PlayOn(*player, curplayer.sound);
    } else if (const PlayerSounds* entry = FindEntry(playerSounds, sound)) {
        curplayer = *entry;
        PlayOn(*player, curplayer.sound);
    }
}

void SoundManager::PlayBattleSounds(battleSound sound, HapticsType pulse) {
    if (sound != battleSound::GunFire) PlayHaptics(pulse);
    if (!Prefs_Manager::isSounds) return;
    // Returns before the cooldown, so gunfire neither waits for it nor starts it.
    if (sound == battleSound::GunFire) return BulletSound().PlaySound();

    // After a sound at 10.00 s, a request at 10.10 s is dropped, not queued; its pulse has already
    // been given above.
    if (!Time::HasReached(Time::Now(), battleSoundCooldown)) return;
    battleSoundCooldown = Time::Now() + kGapBetweenBattleSounds;
    if (sound != curbattle.type) {
        if (const BattleSounds* entry = FindEntry(battleSounds, sound)) curbattle = *entry;
    }
    PlayOn(*battle, curbattle.sound);
}

void SoundManager::PlayHaptics(HapticsType type) {
    if (!Prefs_Manager::isVibration) return;
    switch (type) {
        case HapticsType::None: break;
        case HapticsType::HapticsShort: haptics->DoHaptics_Short(); break;
        case HapticsType::HapticsMedium: haptics->DoHaptics_Medium(); break;
        case HapticsType::HapticsLong: haptics->DoHaptics_Heavy(); break;
    }
}

void SoundManager::PlaySimpleHaptiucs() { PlayHaptics(HapticsType::HapticsMedium); }

void SoundManager::BgMusic(bool enable) { enable ? bg->Play() : bg->Stop(); }

// Takes the source idle longest, or creates one if none is free: three overlapping shots lead to
// three sources, which later shots reuse. The caller must call PlaySound on it, since that starts
// the count that brings it back.
BulletFireSound& SoundManager::BulletSound() {
    if (bulletFirePoolings.empty()) bulletFirePoolings.push_back(Instantiate(*bulletFire, &GetNode()));
    BulletFireSound& source = *bulletFirePoolings.front();
    // Removes the pool's Ref alone; the component lives on under this node, so the reference stays
    // good.
    bulletFirePoolings.erase(bulletFirePoolings.begin());
    return source;
}

// A source must come back once for each time it was taken, or two shots would share it.
void SoundManager::SetBulletSound(BulletFireSound& source) { bulletFirePoolings.push_back(source); }
