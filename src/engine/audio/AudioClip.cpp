#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace tarnwick {
namespace {

struct Clips {
    std::map<std::string, AudioClip> byPath;
};

// The little-endian number of 32 bits at an offset from a mark; 0 if either is absent.
float NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    uint32_t number = 0;
    for (int index = 3; index >= 0; --index) {
        number = number << 8 | static_cast<uint8_t>(bytes[mark + offset + index]);
    }
    return static_cast<float>(number);
}

// Read from the headers, so that it is the same with a device and without. Not above 0 if damaged.
float LengthOf(std::string_view bytes) {
    constexpr size_t WAV_BYTE_RATE = 16, WAV_DATA_SIZE = 4;
    constexpr size_t OGG_SAMPLE_RATE = 12, OGG_SAMPLES_SO_FAR = 6;
    const bool wav = bytes.starts_with("RIFF");
    const float amount = wav ? NumberAfter(bytes, bytes.find("data"), WAV_DATA_SIZE)
                             : NumberAfter(bytes, bytes.rfind("OggS"), OGG_SAMPLES_SO_FAR);
    const float rate = wav ? NumberAfter(bytes, bytes.find("fmt "), WAV_BYTE_RATE)
                           : NumberAfter(bytes, bytes.find("\1vorbis"), OGG_SAMPLE_RATE);
    return rate > 0 ? amount / rate : 0;
}

std::shared_ptr<Mix_Chunk> Decode(std::string_view bytes) {
    if (!Audio::HasDevice()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* samples = Mix_LoadWAV_RW(stream, SDL_TRUE);
    if (!samples) {
        Log::Warning("A sound cannot be decoded: {0}", Mix_GetError());
        return nullptr;
    }
    return {samples, Mix_FreeChunk};
}

}  // namespace

const AudioClip* AudioClip::Load(const std::string& path) {
    auto& clips = GlobalState<Clips>().byPath;
    if (const auto found = clips.find(path); found != clips.end()) return &found->second;

    const auto bytes =
        Resources::ReadText(path + (Resources::Exists(path + ".ogg") ? ".ogg" : ".wav"));
    if (!bytes) return nullptr;
    const float length = LengthOf(*bytes);
    if (length <= 0) {
        Log::Warning("The sound \"{0}\" is damaged", path);
        return nullptr;
    }
    AudioClip& clip = clips[path];
    clip._path = path;
    clip._length = length;
    clip._samples = Decode(*bytes);
    return &clip;
}

}  // namespace tarnwick
