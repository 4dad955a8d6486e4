/*
 * Plays one gunfire shot, adds up frame times until soundTime is reached, then returns itself to
 * the sound manager's pool once.
 */
#include "presentation/sound/BulletFireSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "presentation/sound/SoundManager.h"

void BulletFireSound::PlaySound() {
    sound->Play();
    t = 0;
    active = true;
}

void BulletFireSound::FrameUpdate() {
    if (!active) return;
    t += Time::Delta();
    if (t < soundTime) return;
    active = false;
    SoundManager::Instance->SetBulletSound(*this);
}
