#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Remembers whether the rotating shield has been called up in this scene.
class SkillsHave : public Behaviour, public SceneSingleton<SkillsHave> {
public:
    // Makes one if the scene has none.
    static Ref<SkillsHave> GetInstance();
    bool GetRotate_Shield() const { return _rotateShield; }

protected:
    void OnWake() override;

private:
    void OnShieldCalled() { _rotateShield = true; }

    bool _rotateShield = false;
};

}  // namespace tarnwick
