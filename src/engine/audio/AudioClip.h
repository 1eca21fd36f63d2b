#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

struct Mix_Chunk;

namespace tarnwick {

// A sound or a piece of music: the resource "<path>.wav" or "<path>.ogg".
class AudioClip {
public:
    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const AudioClip* Load(const std::string& path);
    // The same, with the decoding on a worker thread while the frames go on; `done` gets the clip
    // in a later frame.
    static Routine LoadInBackground(std::string path, Callback<const AudioClip*> done);

    const std::string& path() const { return _path; }
    // In seconds.
    float length() const { return _length; }

private:
    friend class Voice;

    static const AudioClip* Keep(const std::string& path, float length,
                                 std::shared_ptr<Mix_Chunk> samples);

    std::string _path;
    float _length = 0;
    // Null without a sound device.
    std::shared_ptr<Mix_Chunk> _samples;
};

}  // namespace tarnwick
