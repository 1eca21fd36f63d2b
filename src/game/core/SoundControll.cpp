/*
 * Silences the source by setting its volume to 0 without stopping it, on waking from the flag in
 * GameManager and later through SetMusic, which stores the flag first.
 */
#include "game/core/SoundControll.h"

#include "engine/audio/AudioSource.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/SoundTool.h"

namespace tarnwick {

void SoundControll::OnWake() {
    EventCenter::AddListener(SelfEventType::SOUNDMUSIC, this, &SoundControll::SetMusic);
    _audio = object().FindOrAdd<AudioSource>();
    // Read before ApplySwitch, which may set the volume to 0; turning sound on restores this
    // value.
    _volumeValue = _audio->volume();
    const bool off = GameManager::inst()->SoundOff();
    ApplySwitch(off);
    if (!off) _audio->Play();
}

void SoundControll::SetMusic(bool off) {
    GameManager::inst()->SetSoundOff(off);
    ApplySwitch(off);
}

void SoundControll::ApplySwitch(bool off) {
    _audio->SetVolume(off ? 0 : _volumeValue);
    if (SoundTool::inst()->sfxMute() != off) SoundTool::inst()->SetSfxMute(off);
}

}  // namespace tarnwick
