#include "game/core/GameAudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/SoundTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

constexpr int MAIN_TRACK = 0;
constexpr int BATTLE_TRACKS = GameAudioControl::ARR_BGM_NAME.size() - 1;

// The battle tracks take turns, by a counter that each finished battle raises.
int ChooseTrack() {
    const std::string& scene = Scenes::ActiveName();
    if (scene == "MainScene" || scene == "BarScene") return MAIN_TRACK;
    if (!Prefs::HasKey(PrefsKey::BACK_MUSIC_INDEX)) Prefs::SetInt(PrefsKey::BACK_MUSIC_INDEX, 0);
    const int turn = Prefs::GetInt(PrefsKey::BACK_MUSIC_INDEX) % BATTLE_TRACKS;
    return 1 + (turn + BATTLE_TRACKS) % BATTLE_TRACKS;
}

}  // namespace

void GameAudioControl::OnWake() {
    if (!ClaimInstance()) return;
    object().KeepAcrossScenes();
    EventCenter::AddListener(SelfEventType::BACKMUSIC, this, &GameAudioControl::SetMusic);
    EventCenter::AddListener(SelfEventType::MUSICINDEX, this, &GameAudioControl::PlayBackMusic);
    EventCenter::AddListener(SelfEventType::STOPBACKMUSIC, this, &GameAudioControl::StopBackMusic);
    _audio = object().FindOrAdd<AudioSource>();
    _volumeValue = _audio->volume();
}

void GameAudioControl::OnStart() { ApplySwitch(GameManager::inst()->MusicOff()); }

void GameAudioControl::SetMusic(bool off) {
    GameManager::inst()->SetMusicOff(off);
    ApplySwitch(off);
}

void GameAudioControl::ApplySwitch(bool off) {
    _audio->SetVolume(off ? 0 : _volumeValue);
    if (SoundTool::inst()->musicMute() != off) SoundTool::inst()->SwitchMusixMute();
}

void GameAudioControl::PlayBackMusic(int /*index*/, bool play) {
    const int track = ChooseTrack();
    // An older track's end must not be taken for that of this one: a pause or a video resumes
    // only a track that has not ended, so a stale end would leave the new track silent after it.
    _awaitingEnd.Stop();
    if (!play) return _audio->Stop();

    const AudioClip* clip = BackMusic[track];
    _audio->SetClip(clip);
    _audio->loop = track == MAIN_TRACK;
    if (clip && !_audio->loop) _awaitingEnd = StartRoutine(AwaitEnd(clip->length()));
    _audio->Play();
    GameManager::inst()->isBackMusicComplete = false;
}

Routine GameAudioControl::AwaitEnd(float length) {
    co_await Seconds(length);
    GameManager::inst()->isBackMusicComplete = true;
}

void GameAudioControl::StopBackMusic(bool pause) {
    if (pause) {
        _audio->Pause();
    } else if (!_audio->isPlaying()) {
        _audio->Play();
    }
}

}  // namespace tarnwick
