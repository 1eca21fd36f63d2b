#pragma once

#include "game/battle/enemies/MapCharacterBehaviour.h"
#include "game/battle/runtime/BattleTypes.h"

namespace tarnwick {

// A gate on a rest map of the strip that sends the hero into a surprise room. The door of the map
// opens for the way back before the hero is sent.
class SurpriseTransferBehaviour : public MapCharacterBehaviour {
protected:
    virtual SurprisePlayType room() const = 0;

private:
    void OnTouched() override;
};

class SurpriseChestTransferBehaviour : public SurpriseTransferBehaviour {
    SurprisePlayType room() const override { return SurprisePlayType::SURPRISE_CHEST; }
};

class SurpriseEnemyTransferBehaviour : public SurpriseTransferBehaviour {
    SurprisePlayType room() const override { return SurprisePlayType::SURPRISE_ENEMY; }
};

// One of the three chests of the chest room. It is picked through the chest window, and then
// throws back its lid while what it held springs out.
class SurpriseChestBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void Open();
    bool isOpen() const { return _open; }

private:
    Ref<SceneObject> lid() const;

    bool _open = false;
};

// The way out of a surprise room: back to the strip, or, in an expedition, the end of the battle.
class LeaveSurpriseMapTransferBehaviour : public ObstacleBehaviourBase {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
