/*
 * Starts and stops a clip on the mixer voice numbered by the source's handle index, and keeps the
 * real time at which it ends. IsPlaying reads only that time, which is infinite for a loop and 0
 * after Stop.
 */
#include "platform/audio/AudioSource.h"

#include <limits>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Host.h"
#include "platform/core/Time.h"

void AudioSource::Preload(const AudioClip& clip) { Application::GetHost().audio.Prepare(clip); }

void AudioSource::Play() {
    if (!clip || !IsRunning()) {
        Stop();
        return;
    }
    endTime.value = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->seconds;
    Application::GetHost().audio.Play(GetHandle().index, *clip, volume, loops);
}

void AudioSource::Stop() {
    // The mixer may be behind the clock, having been muted through a pause.
    if (std::exchange(endTime.value, 0) != 0) Application::GetHost().audio.Stop(GetHandle().index);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < endTime.value; }
