#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <unordered_map>

#include "host/desktop/audio/Limiter.h"
#include "host/standins/Worker.h"
#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

// Plays through SDL2_mixer. Clips are synthesised in the background, and one that is not ready starts when it is.
// Without a sound device it is silent.
class Mixer final : public AudioOutput {
public:
    ~Mixer() override;

    // Once a frame. The first call opens the device, which can be slow and so had better follow the first picture.
    void Update();

    void Prepare(const AudioClip& clip) override;
    void Play(Voice voice, const AudioClip& clip, float volume, bool loops) override;
    void Stop(Voice voice) override;
    void SetMuted(bool value) override { muted = value; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kChannelCount = 32;

    enum class State { Closed, Open, NoDevice };

    struct Sound {
        std::shared_future<std::vector<float>> samples;
        // Points into the samples.
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    };

    struct Request {
        Voice voice;
        const AudioClip* clip;
        float volume;
        bool loops;
        Clock::time_point made;
    };

    void Open();
    // False if the request has to wait.
    bool Settle(const Request& request);

    State state = State::Closed;
    std::unordered_map<const AudioClip*, Sound> sounds;
    std::vector<Request> waiting;
    std::array<std::optional<Voice>, kChannelCount> channelVoices;
    std::atomic<bool> muted = false;
    // Belongs to the device's thread.
    Limiter limiter;
    Worker synthesiser;
};
