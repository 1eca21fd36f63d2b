#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace tarnwick {

// A sound or a piece of music: the resource "<path>.wav" or "<path>.ogg".
class AudioClip {
public:
    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const AudioClip* Load(const std::string& path);

    const std::string& path() const { return _path; }
    // In seconds.
    float length() const { return _length; }

private:
    friend class Voice;

    std::string _path;
    float _length = 0;
    // Null without a sound device.
    std::shared_ptr<Mix_Chunk> _samples;
};

}  // namespace tarnwick
