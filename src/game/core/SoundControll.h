#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class AudioSource;

// Applies the player's sound switch, the event SOUNDMUSIC (bool off), to the source on its object
// and to SoundTool's effects.
class SoundControll : public Behaviour {
protected:
    void OnWake() override;

private:
    void SetMusic(bool off);
    void ApplySwitch(bool off);

    Ref<AudioSource> _audio;
    float _volumeValue = 1;
};

}  // namespace tarnwick
