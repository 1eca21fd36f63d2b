/*
 * Opens the sound device and plays clips on the mixer's channels. A voice reckons its end from the
 * clock, then looks for a free channel; if it finds none, it runs its time unheard. Each voice
 * that gets a channel leaves a new ticket there, and its later calls reach the mixer only while
 * the channel still bears that ticket. Clips loaded before the device is open have no samples, so
 * they stay silent.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace tarnwick {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 40;
// One-shots start their search here. Other voices start at 0, and may go above this when the
// channels below are taken.
constexpr int FIRST_ONE_SHOT_CHANNEL = 8;
constexpr int REMEMBERED_CLIPS = 100;
// Keeps the divisions by pitch from zero, and a resampled copy within ten times its source.
constexpr float LOWEST_PITCH = 0.1f;

// Both sides of one sample of 16 bits.
using StereoFrame = uint32_t;

struct Device {
    struct Channel {
        int ticket = 0;
        // Holds the samples while they play, since the mixer does not copy them.
        std::shared_ptr<Mix_Chunk> samples;
        int startFrame = 0;
    };

    ~Device() {
        if (!open) return;
        const std::lock_guard decoding(Audio::DecodingLock());
        channels = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A volley of one sound would only be louder, and would clip.
    bool StartedThisFrame(const std::shared_ptr<Mix_Chunk>& samples) const {
        for (int index = 0; index < CHANNEL_COUNT; ++index) {
            const Channel& channel = channels[index];
            if (channel.samples == samples && channel.startFrame == Time::FrameCount() &&
                Mix_Playing(index)) {
                return true;
            }
        }
        return false;
    }

    bool open = false;
    std::array<Channel, CHANNEL_COUNT> channels;
    int lastTicket = 0;
    List<std::string> recent;
};

Device& TheDevice() { return GlobalState<Device>(); }

std::shared_ptr<Mix_Chunk> AtPitch(const std::shared_ptr<Mix_Chunk>& samples, double pitch) {
    if (pitch == 1) return samples;
    const auto* source = reinterpret_cast<const StereoFrame*>(samples->abuf);
    // At pitch 2, 1000 frames become 500, each taken from twice its own index; at 0.5 each source
    // frame is used twice. The source index stays below the source's count.
    const auto frames = std::make_shared<std::vector<StereoFrame>>(
        static_cast<size_t>(samples->alen / sizeof(StereoFrame) / pitch));
    for (size_t index = 0; index < frames->size(); ++index) {
        (*frames)[index] = source[static_cast<size_t>(index * pitch)];
    }
    // The chunk borrows the vector's memory, so its deleter holds the vector until the chunk is
    // freed.
    return {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames->data()),
                              static_cast<Uint32>(frames->size() * sizeof(StereoFrame))),
            [frames](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

}  // namespace

void Audio::OpenDevice() {
    Device& device = TheDevice();
    if (device.open) return;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The last 0 allows no change of format, so samples are in the 16-bit stereo frames that
    // AtPitch counts on.
    device.open = started &&
                  Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
    if (device.open) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        return;
    }
    Log::Info("No sound device, so the game runs silent: {0}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::HasDevice() { return TheDevice().open; }

std::mutex& Audio::DecodingLock() {
    // Never destroyed, for a worker may still be decoding as the program ends.
    static auto* const lock = new std::mutex;
    return *lock;
}

void Audio::PlayOneShot(const std::string& path, float volume) {
    if (const AudioClip* clip = AudioClip::Load(path)) {
        Voice(*clip, {.volume = volume, .oneShot = true});
    }
}

List<std::string> Audio::RecentlyPlayed() { return TheDevice().recent; }

Voice::Voice(const AudioClip& clip, Settings settings) {
    const float pitch = std::max(settings.pitch, LOWEST_PITCH);
    _endsAt = settings.loop ? std::numeric_limits<float>::infinity()
                            : Time::RealNow() + clip.length() / pitch;
    Device& device = TheDevice();
    if (device.recent.Count() == REMEMBERED_CLIPS) device.recent.RemoveAt(0);
    device.recent.Add(clip.path());
    if (!clip._samples || (settings.oneShot && device.StartedThisFrame(clip._samples))) return;

    // Mix_Playing is also true for a paused channel, so a paused voice keeps its place.
    _channel = settings.oneShot ? FIRST_ONE_SHOT_CHANNEL : 0;
    while (_channel < CHANNEL_COUNT && Mix_Playing(_channel)) ++_channel;
    if (_channel == CHANNEL_COUNT) return;
    _ticket = ++device.lastTicket;
    // The ticket must be entered before SetVolume, which does nothing without it. The volume is
    // set before the start, or the sound could begin at that of the channel's last voice.
    device.channels[_channel] = {_ticket, AtPitch(clip._samples, pitch), Time::FrameCount()};
    SetVolume(settings.volume);
    Mix_PlayChannel(_channel, device.channels[_channel].samples.get(), settings.loop ? -1 : 0);
}

bool Voice::HasChannel() const {
    // A ticket of 0 is ruled out first: unused channels have it too, and a voice that found no
    // room has an index past the array.
    return _ticket != 0 && TheDevice().channels[_channel].ticket == _ticket;
}

bool Voice::IsPlaying() const { return !IsPaused() && Time::RealNow() < _endsAt; }

void Voice::SetVolume(float volume) const {
    if (!HasChannel()) return;
    Mix_Volume(_channel, Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME));
}

void Voice::Pause() {
    if (!IsPlaying()) return;
    _pausedAt = Time::RealNow();
    if (HasChannel()) Mix_Pause(_channel);
}

void Voice::Resume() {
    if (!IsPaused()) return;
    // A voice due to end at 10, paused at 4 and resumed at 7, ends at 13.
    _endsAt += Time::RealNow() - *std::exchange(_pausedAt, std::nullopt);
    if (HasChannel()) Mix_Resume(_channel);
}

void Voice::Stop() {
    if (HasChannel()) Mix_HaltChannel(_channel);
    *this = Voice();
}

}  // namespace tarnwick
