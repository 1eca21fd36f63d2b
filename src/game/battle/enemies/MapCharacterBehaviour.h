#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// A character or gate that appears once its map is passed, and keeps the door shut until the hero
// has walked into it. Its body is its first child.
class MapCharacterBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // By default it leaves, and then opens its window.
    virtual void OnTouched();
    virtual void OpenWindow() {}
    // One that does not leaves as the map is passed.
    virtual bool WantsToAppear() const { return true; }
    virtual void ChoosePlace() {}
    // Its business is done, and the door may open.
    void Leave();

private:
    void OnPassMap();
    Routine Appear();
};

}  // namespace tarnwick
