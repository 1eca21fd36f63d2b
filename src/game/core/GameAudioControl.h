#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class AudioClip;
class AudioSource;

// Plays the music of the main screen and of battles for the whole run. It obeys three events of the
// EventCenter: MUSICINDEX (int unused, bool play), BACKMUSIC (bool off), STOPBACKMUSIC (bool
// pause).
class GameAudioControl : public Behaviour, public SceneSingleton<GameAudioControl> {
public:
    // Under "Sound/BGM/".
    static constexpr std::array ARR_BGM_NAME = {"Main",    "Battle1", "Battle2", "Battle3",
                                                "Battle4", "Battle5", "Battle6"};

    // In the order of the names; the preload fills it.
    std::array<const AudioClip*, ARR_BGM_NAME.size()> BackMusic{};

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void SetMusic(bool off);
    void PlayBackMusic(int index, bool play);
    void StopBackMusic(bool pause);

    void ApplySwitch(bool off);
    Routine AwaitEnd(float length);

    Ref<AudioSource> _audio;
    float _volumeValue = 1;
    RoutineHandle _awaitingEnd;
};

}  // namespace tarnwick
