#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// Plays its clip, and any number of one-shots over it, in real time. Disabling it stops them all.
class AudioSource : public Component {
public:
    // From the start; if paused, it goes on instead.
    void Play();
    // A null clip plays nothing.
    void PlayOneShot(const AudioClip* oneShot, float volume = 1);
    // These three include the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    const AudioClip* clip() const { return _clip; }
    // Stops the clip that was there.
    void SetClip(const AudioClip* clip);
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // A muted source plays on, unheard.
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    // These two count from the next play.
    bool loop = false;
    float pitch = 1;
    // Plays whenever it is enabled.
    bool playOnAwake = false;

    template <class V>
    void Fields(V& visit) {
        visit("clipPath, volume, loop, playOnAwake", _clipPath, _volume, loop, playOnAwake);
    }

private:
    struct OneShot {
        Voice voice;
        float volume;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float Loudness() const { return _mute ? 0 : _volume; }
    void ApplyLoudness();
    void ForVoices(void (Voice::*action)());

    std::string _clipPath;
    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _mute = false;
    Voice _voice;
    List<OneShot> _oneShots;
};

}  // namespace tarnwick
