/*
 * Builds the node that plays the game's sound. BuildSoundRig gives the manager its haptics and
 * four audio sources, hands it the sound tables and a gunfire template, and sets up the music on
 * the background source. The clips are preloaded on the way.
 */
#include "content/sounds/SoundRig.h"

#include <algorithm>

#include "content/sounds/Music.h"
#include "content/sounds/SoundEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "presentation/haptics/HapticsManager.h"
#include "presentation/sound/BulletFireSound.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr float kMusicVolume = 0.2f;

BulletFireSound& CreateGunfireTemplate() {
    // The result of the search is used unchecked, so the table must hold a GunFire entry.
    const AudioClip* shot = std::ranges::find(BattleSoundTable(), battleSound::GunFire, &BattleSounds::type)->sound;
    Node& node = Node::CreateTemplate("BulletFireSound");
    auto& gunfire = node.Add<BulletFireSound>();
    gunfire.sound = node.Add<AudioSource>();
    gunfire.sound->clip = shot;
    // Taken from the clip, so the two cannot drift apart.
    gunfire.soundTime = shot->seconds;
    return gunfire;
}

template <class Entry>
std::vector<Entry> Preloaded(const std::vector<Entry>& table) {
    // The table returned is a copy, but its entries still point to the clips preloaded here.
    for (const Entry& entry : table) AudioSource::Preload(*entry.sound);
    return table;
}

}  // namespace

SoundManager& BuildSoundRig() {
    Node& node = Node::Create("SoundManager");
    auto& manager = node.Add<SoundManager>();
    manager.haptics = node.Add<HapticsManager>();
    for (Ref<AudioSource>* source : {&manager.bg, &manager.ui, &manager.player, &manager.battle}) {
        *source = node.Add<AudioSource>();
    }

    manager.uiSounds = Preloaded(InterfaceSoundTable());
    manager.playerSounds = Preloaded(SquadSoundTable());
    manager.battleSounds = Preloaded(BattleSoundTable());
    manager.bulletFire = CreateGunfireTemplate();

    AudioSource::Preload(Music());
    manager.bg->clip = &Music();
    manager.bg->volume = kMusicVolume;
    manager.bg->loops = true;
    return manager;
}
