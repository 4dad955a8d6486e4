/*
 * Turns requests into SDL_mixer channels while a worker synthesises the samples and the device's
 * thread runs the limiter over each mixed block. Play tries to settle a request at once and queues
 * it if it has to wait; Update then tries the queue again. A request is dropped when it is
 * stopped, is an effect that has grown stale, or finds no device or free channel.
 */
#include "host/desktop/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

using namespace std::chrono_literals;

constexpr int kSamplesPerBlock = 1024;
// An effect any later than this would no longer belong to its event.
constexpr auto kLongestDelay = 200ms;

}  // namespace

Mixer::~Mixer() {
    if (state != State::Open) return;
    // The channels read the chunks, and the chunks point into the samples, so playing has to stop
    // before the sounds are cleared.
    Mix_HaltChannel(-1);
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Update() {
    if (state == State::Closed) Open();
    std::erase_if(waiting, [this](const Request& request) { return Settle(request); });
}

void Mixer::Open() {
    // Set ahead of the attempts, so that each early return leaves it so. Update opens only from
    // Closed, hence a failure is not tried again.
    state = State::NoDevice;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // Floats sum without clipping, which leaves that to the limiter. SDL converts to whatever the device takes.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 1, kSamplesPerBlock, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    const auto limit = [](void* self, Uint8* block, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        mixer.limiter.Process({reinterpret_cast<float*>(block), bytes / sizeof(float)}, mixer.muted);
    };
    Mix_SetPostMix(limit, this);
    state = State::Open;
}

void Mixer::Prepare(const AudioClip& clip) {
    // Sounds are found by the clip's address, so a clip is synthesised once however often it
    // plays.
    if (state == State::NoDevice || sounds.contains(&clip)) return;
    sounds.emplace(&clip, Sound{synthesiser.Start(clip.synthesize), {nullptr, Mix_FreeChunk}});
}

void Mixer::Play(Voice voice, const AudioClip& clip, float volume, bool loops) {
    Stop(voice);
    Prepare(clip);
    const Request request{voice, &clip, volume, loops, Clock::now()};
    if (!Settle(request)) waiting.push_back(request);
}

void Mixer::Stop(Voice voice) {
    std::erase_if(waiting, [voice](const Request& request) { return request.voice == voice; });
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channelVoices[channel] != voice) continue;
        Mix_HaltChannel(channel);
        channelVoices[channel].reset();
    }
}

bool Mixer::Settle(const Request& request) {
    // This has to come before the lookup: without a device Prepare stores nothing, and at() would
    // throw. Loops do not go stale, however long their samples take.
    if (state == State::NoDevice || (!request.loops && Clock::now() - request.made > kLongestDelay)) return true;
    Sound& sound = sounds.at(request.clip);
    // The future is deferred, so until someone runs it wait_for answers deferred, not ready, and
    // does not start the work. Past this line get() cannot block.
    if (state != State::Open || sound.samples.wait_for(0s) != std::future_status::ready) return false;

    const std::vector<float>& samples = sound.samples.get();
    if (!sound.chunk) {
        // The library only reads them.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
        sound.chunk.reset(Mix_QuickLoad_RAW(bytes, samples.size() * sizeof(float)));
    }
    // Negative when all the channels are busy, and then the sound is dropped, not queued.
    if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
        Mix_Volume(channel, int(request.volume * MIX_MAX_VOLUME + 0.5f));
        Mix_PlayChannel(channel, sound.chunk.get(), request.loops ? -1 : 0);
        // A channel keeps its voice after its sound ends. Reuse overwrites that, so stopping the
        // earlier voice cannot halt the new sound.
        channelVoices[channel] = request.voice;
    }
    return true;
}
