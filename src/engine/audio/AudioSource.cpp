/*
 * Drives one voice for the source's clip and a list of voices for one-shots, and keeps the
 * loudness of them all in step with the source's volume and mute.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(AudioSource);

void AudioSource::OnWake() {
    if (!_clipPath.empty()) _clip = AudioClip::Load(_clipPath);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (_voice.IsPaused()) return UnPause();
    // Replacing a voice would let the old one sound on, so it is stopped first.
    _voice.Stop();
    if (_clip && IsRunning()) _voice = Voice(*_clip, {Loudness(), pitch, loop});
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volume) {
    if (!oneShot || !IsRunning()) return;
    // Paused voices do not count as playing, yet must stay in the list to be resumed.
    _oneShots.RemoveIf(
        [](const OneShot& each) { return !each.voice.IsPlaying() && !each.voice.IsPaused(); });
    _oneShots.Add(
        {Voice(*oneShot, {.volume = Loudness() * volume, .pitch = pitch, .oneShot = true}),
         volume});
}

void AudioSource::ForVoices(void (Voice::*action)()) {
    (_voice.*action)();
    for (OneShot& each : _oneShots) (each.voice.*action)();
}

void AudioSource::Stop() { ForVoices(&Voice::Stop); }
void AudioSource::Pause() { ForVoices(&Voice::Pause); }
void AudioSource::UnPause() { ForVoices(&Voice::Resume); }

bool AudioSource::isPlaying() const {
    return _voice.IsPlaying() ||
           _oneShots.Any([](const OneShot& each) { return each.voice.IsPlaying(); });
}

void AudioSource::SetClip(const AudioClip* clip) {
    // One-shots sound on.
    _voice.Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplyLoudness();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyLoudness();
}

void AudioSource::ApplyLoudness() {
    _voice.SetVolume(Loudness());
    // A source at 0.5 plays a one-shot of 0.5 at 0.25, so each keeps its own factor.
    for (const OneShot& each : _oneShots) each.voice.SetVolume(Loudness() * each.volume);
}

}  // namespace tarnwick
