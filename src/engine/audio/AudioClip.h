#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/Worker.h"

struct Mix_Chunk;

namespace tarnwick {

// A sound or a piece of music: the resource "<path>.wav" or "<path>.ogg".
class AudioClip {
public:
    // A clip whose samples are decoded on a worker thread. The caller chooses the frame at which
    // it takes the clip, and the taking waits for the thread if it must, so that the frames do
    // not depend on how fast the thread was.
    class Loading {
    public:
        // Loaded once and kept, as by Load; the same clip at every call.
        const AudioClip* Take();
        const std::string& path() const { return _path; }

        struct Decoded {
            std::shared_ptr<Mix_Chunk> samples;
            std::string error;
        };

    private:
        friend class AudioClip;

        std::string _path;
        float _length = 0;
        std::optional<WorkerTask<Decoded>> _decoding;
        const AudioClip* _taken = nullptr;
    };

    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const AudioClip* Load(const std::string& path);
    // Reads the resource at once and starts decoding it.
    static Loading StartLoad(const std::string& path);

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
