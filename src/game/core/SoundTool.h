#pragma once

#include <string>

#include "engine/core/Map.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

class AudioClip;
class AudioSource;

enum class SoundEvent { MUTE_UPDATE };

// Plays the sound effects, and the music of the bar, its games and the start animation; that of the
// main screen and of battles is GameAudioControl's. A missing clip plays nothing.
class SoundTool : public ModelBase, public Global<SoundTool> {
public:
    SoundTool();

    // While effects are muted these do nothing, not even load. A looping effect replaces the last.
    void PlaySoundEffect(const std::string& path, bool loop = false, bool stopOther = false);
    void PlaySoundEffect(const AudioClip* clip, bool loop = false, bool stopOther = false);
    void StopSoundEffect();
    // Starts in the next frame, on the source that it returns.
    Ref<AudioSource> LoopSound(const std::string& path);
    void CloseSound();
    bool SoundPlaying() const;

    // Effects by number, for those that are loaded ahead.
    int LoadSound(const std::string& name);
    void UnloadSound(int id) { _audioDic.Remove(id); }
    void PlaySound(int id, float volume = 1);
    void PlaySound(int id, float leftVolume, float rightVolume);

    // Music loops, and plays on in silence while muted.
    void PlayBGM(const std::string& path, float volume = 1, bool isAysnc = false);
    void PlayBGM(const AudioClip* clip, float volume = 1);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();

    // The pitch of music and effects.
    void SetTimeScale(float timeScale);

    // The switches are saved.
    bool sfxMute() const { return _sfxMute; }
    bool musicMute() const { return _musicMute; }
    bool vibrateMute() const { return _vibrateMute; }
    bool IsMute() const { return _sfxMute && _musicMute; }
    void SetSfxMute(bool mute);
    void SetMusicMute(bool mute);
    void SetVibrateMute(bool mute);
    void SwitchSfxMute() { SetSfxMute(!_sfxMute); }
    void SwitchMusixMute() { SetMusicMute(!_musicMute); }
    void SwitchVibrateMute() { SetVibrateMute(!_vibrateMute); }
    void SwitchMute();

private:
    void LoopEffect(const AudioClip* clip);

    Ref<AudioSource> _asMusic;
    Ref<AudioSource> _asSfx;
    bool _musicMute = false;
    bool _sfxMute = false;
    bool _vibrateMute = false;
    Map<int, const AudioClip*> _audioDic;
};

}  // namespace tarnwick
