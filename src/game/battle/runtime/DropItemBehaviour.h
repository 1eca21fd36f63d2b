#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

// One dropped item. It scatters, lies there until the map is cleared, and flies to the hero.
class DropItemBehaviour : public Behaviour {
public:
    void SetDropInfo(const DropInfo& drop, float rangeMax);
    void KillDropTweener();
    // Takes effect once it has come to rest.
    void OnDropItemsFlyStart() { _flying = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void AttachGlow(std::string path);
    void ReturnGlow();
    void Scatter(float rangeMax);

    bool _flying = false;
    bool _tweenComplete = false;
    std::string _dropItemEffectPath;
    Ref<SceneObject> _dropItemEffect;
};

}  // namespace tarnwick
