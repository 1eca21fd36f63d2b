/*
 * Drives two audio sources on one object that outlives scene changes: music on one and all effects
 * on the other, so stopping or muting effects concerns all of them at once. Clips come by path
 * through AssetManager or ready-made, and looped music and looped effects both end in PlayLooping.
 * The mute setters for music and effects update the field, the source and Prefs, then send
 * MUTE_UPDATE; the constructor runs both to restore the saved state.
 */
#include "game/core/SoundTool.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AssetManager.h"
#include "game/data/PrefsKey.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

bool IsStoredMute(std::string_view key) { return Prefs::GetInt(key) == 1; }

void PlayLooping(AudioSource& source, const AudioClip* clip) {
    // Returning before the source is touched leaves what it was playing undisturbed.
    if (!clip) return;
    source.SetClip(clip);
    source.loop = true;
    source.Play();
}

}  // namespace

SoundTool::SoundTool() {
    const Ref<SceneObject> sound = SceneObject::Create("Sound");
    sound->KeepAcrossScenes();
    _asMusic = sound->Add<AudioSource>();
    _asSfx = sound->Add<AudioSource>();
    // Both sources must exist before these two calls, which pass the mute on to them.
    SetSfxMute(IsStoredMute(PrefsKey::PREFS_KEY_SFX_MUTE));
    SetMusicMute(IsStoredMute(PrefsKey::PREFS_KEY_MUSIC_MUTE));
    _vibrateMute = IsStoredMute(PrefsKey::PREFS_KEY_VIBRATE_MUTE);
}

void SoundTool::PlaySoundEffect(const std::string& path, bool loop, bool stopOther) {
    if (!_sfxMute) PlaySoundEffect(AssetManager::Load<AudioClip>(path), loop, stopOther);
}

void SoundTool::PlaySoundEffect(const AudioClip* clip, bool loop, bool stopOther) {
    if (_sfxMute || !clip) return;
    if (stopOther) _asSfx->Stop();
    if (loop) {
        LoopEffect(clip);
    } else {
        _asSfx->PlayOneShot(clip);
    }
}

void SoundTool::LoopEffect(const AudioClip* clip) { PlayLooping(*_asSfx, clip); }

void SoundTool::StopSoundEffect() { _asSfx->Stop(); }

Ref<AudioSource> SoundTool::LoopSound(const std::string& path) {
    // The loaded clip goes to LoopEffect, which does not check _sfxMute; while effects are muted
    // the loop runs on the muted source.
    AssetManager::LoadResource<AudioClip>(path, {this, &SoundTool::LoopEffect}, /*isAysnc=*/true);
    return _asSfx;
}

void SoundTool::CloseSound() {
    // PlayLooping sets this flag, and StopSoundEffect does not clear it.
    _asSfx->loop = false;
    _asSfx->Stop();
}

bool SoundTool::SoundPlaying() const { return _asSfx->isPlaying(); }

int SoundTool::LoadSound(const std::string& name) {
    // The id depends on the name alone, so loading a name again in the same run gives the same id.
    // It must not be saved, because std::hash may give another value in another run.
    const int id = static_cast<int>(std::hash<std::string>()(name));
    _audioDic.Set(id, AssetManager::Load<AudioClip>(name));
    return id;
}

void SoundTool::PlaySound(int id, float volume) { _asSfx->PlayOneShot(_audioDic.Get(id), volume); }

void SoundTool::PlaySound(int id, float leftVolume, float rightVolume) {
    // One volume stands for both sides: 1 and 0.5 play at 0.75.
    PlaySound(id, (leftVolume + rightVolume) / 2);
}

void SoundTool::PlayBGM(const std::string& path, float volume, bool isAysnc) {
    const auto play = [this, volume](const AudioClip* clip) { PlayBGM(clip, volume); };
    AssetManager::LoadResource<AudioClip>(path, {this, play}, isAysnc);
}

void SoundTool::PlayBGM(const AudioClip* clip, float volume) {
    if (!clip) return;
    _asMusic->SetVolume(volume);
    PlayLooping(*_asMusic, clip);
}

void SoundTool::StopBGM() { _asMusic->Stop(); }
void SoundTool::PauseBGM() { _asMusic->Pause(); }
void SoundTool::UnPauseBGM() { _asMusic->UnPause(); }

void SoundTool::SetTimeScale(float timeScale) { _asMusic->pitch = _asSfx->pitch = timeScale; }

void SoundTool::SetSfxMute(bool mute) {
    _sfxMute = mute;
    _asSfx->SetMute(mute);
    UiSettings::inst()->buttonSoundEnabled = !mute;
    Prefs::SetInt(PrefsKey::PREFS_KEY_SFX_MUTE, mute);
    // Sent last, so that listeners read the new state.
    SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SetMusicMute(bool mute) {
    _musicMute = mute;
    _asMusic->SetMute(mute);
    Prefs::SetInt(PrefsKey::PREFS_KEY_MUSIC_MUTE, mute);
    SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SetVibrateMute(bool mute) {
    _vibrateMute = mute;
    Prefs::SetInt(PrefsKey::PREFS_KEY_VIBRATE_MUTE, mute);
}

void SoundTool::SwitchMute() {
    SwitchSfxMute();
    SwitchMusixMute();
}

}  // namespace tarnwick
