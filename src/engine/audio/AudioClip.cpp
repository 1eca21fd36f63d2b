/*
 * Loads sounds by path and keeps them, so that later loads of a path yield the same clip. The
 * length comes from the file's headers, apart from the decoding of the samples. Load does both
 * before it returns; StartLoad reads the bytes and leaves the decoding to a worker, whose result
 * Loading::Take collects. The worker only decodes: warnings and the table of clips stay with the
 * calling thread.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace tarnwick {
namespace {

struct Clips {
    // A map, for its entries stay in place when others are added, and callers hold pointers to
    // them.
    std::map<std::string, AudioClip> byPath;
};

// The little-endian number of 32 bits at an offset from a mark; 0 if either is absent.
float NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    uint32_t number = 0;
    // The highest byte is taken first: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (int index = 3; index >= 0; --index) {
        number = number << 8 | static_cast<uint8_t>(bytes[mark + offset + index]);
    }
    return static_cast<float>(number);
}

// Read from the headers, so that it is the same with a device and without. Not above 0 if damaged.
float LengthOf(std::string_view bytes) {
    constexpr size_t WAV_BYTE_RATE = 16, WAV_DATA_SIZE = 4;
    constexpr size_t OGG_SAMPLE_RATE = 12, OGG_SAMPLES_SO_FAR = 6;
    // For WAV, 176400 bytes of data at 88200 bytes a second make 2 seconds. Otherwise the sample
    // position in the last Ogg page is divided by the sample rate.
    const bool wav = bytes.starts_with("RIFF");
    const float amount = wav ? NumberAfter(bytes, bytes.find("data"), WAV_DATA_SIZE)
                             : NumberAfter(bytes, bytes.rfind("OggS"), OGG_SAMPLES_SO_FAR);
    const float rate = wav ? NumberAfter(bytes, bytes.find("fmt "), WAV_BYTE_RATE)
                           : NumberAfter(bytes, bytes.find("\1vorbis"), OGG_SAMPLE_RATE);
    return rate > 0 ? amount / rate : 0;
}

using Decoded = AudioClip::Loading::Decoded;

// May run on a worker thread, one at a time.
Decoded Decode(std::string_view bytes, bool hasDevice) {
    if (!hasDevice) return {};
    const std::lock_guard decoding(Audio::DecodingLock());
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* samples = Mix_LoadWAV_RW(stream, SDL_TRUE);
    // The error is copied out here, since SDL keeps errors separately for each thread.
    if (!samples) return {nullptr, Mix_GetError()};
    return {{samples, Mix_FreeChunk}, ""};
}

std::shared_ptr<Mix_Chunk> Samples(Decoded decoded) {
    // The clip is still kept, without samples, and plays silently for its full length.
    if (!decoded.error.empty()) Log::Warning("A sound cannot be decoded: {0}", decoded.error);
    return std::move(decoded.samples);
}

const AudioClip* Kept(const std::string& path) {
    auto& clips = GlobalState<Clips>().byPath;
    const auto found = clips.find(path);
    return found == clips.end() ? nullptr : &found->second;
}

// The resource's bytes with its length; none when it is missing or damaged.
std::optional<std::pair<std::string, float>> Read(const std::string& path) {
    auto bytes = Resources::ReadText(path + (Resources::Exists(path + ".ogg") ? ".ogg" : ".wav"));
    if (!bytes) return std::nullopt;
    const float length = LengthOf(*bytes);
    if (length <= 0) {
        Log::Warning("The sound \"{0}\" is damaged", path);
        return std::nullopt;
    }
    return std::pair(std::move(*bytes), length);
}

}  // namespace

const AudioClip* AudioClip::Keep(const std::string& path, float length,
                                 std::shared_ptr<Mix_Chunk> samples) {
    // This would overwrite a clip already there, so callers ask Kept first.
    AudioClip& clip = GlobalState<Clips>().byPath[path];
    clip._path = path;
    clip._length = length;
    clip._samples = std::move(samples);
    return &clip;
}

const AudioClip* AudioClip::Load(const std::string& path) {
    if (const AudioClip* kept = Kept(path)) return kept;
    const auto read = Read(path);
    // A failure is not kept, so the next call reads again.
    if (!read) return nullptr;
    return Keep(path, read->second, Samples(Decode(read->first, Audio::HasDevice())));
}

AudioClip::Loading AudioClip::StartLoad(const std::string& path) {
    Loading loading;
    loading._path = path;
    if ((loading._taken = Kept(path))) return loading;
    auto read = Read(path);
    if (!read) return loading;
    loading._length = read->second;
    // The task owns the bytes, for it runs on after this call returns.
    loading._decoding.emplace([bytes = std::move(read->first), device = Audio::HasDevice()] {
        return Decode(bytes, device);
    });
    return loading;
}

const AudioClip* AudioClip::Loading::Take() {
    if (!_decoding) return _taken;
    auto samples = Samples(_decoding->Take());
    _decoding.reset();
    // Another load may have kept it meanwhile.
    _taken = Kept(_path);
    // If so, the samples just decoded are dropped and the kept clip stays as it is.
    if (!_taken) _taken = Keep(_path, _length, std::move(samples));
    return _taken;
}

}  // namespace tarnwick
