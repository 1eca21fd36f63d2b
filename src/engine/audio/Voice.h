#pragma once

#include <optional>

namespace tarnwick {

class AudioClip;

// One playing of a clip. It keeps its own time, in real seconds, and never asks the device.
// Dropping it stops nothing.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        // One-shots go unheard when there are too many, so that music always finds room.
        bool oneShot = false;
    };

    Voice() = default;
    Voice(const AudioClip& clip, Settings settings);

    bool IsPaused() const { return _pausedAt.has_value(); }
    bool IsPlaying() const;

    void SetVolume(float volume) const;
    void Pause();
    void Resume();
    void Stop();

private:
    bool HasChannel() const;

    float _endsAt = 0;
    std::optional<float> _pausedAt;
    int _channel = 0;
    // Tells whether the channel has since gone to another voice; 0 if it never had one.
    int _ticket = 0;
};

}  // namespace tarnwick
