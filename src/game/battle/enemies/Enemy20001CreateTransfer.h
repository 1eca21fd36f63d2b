#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// The den from which a file of thieves runs when the hero enters its map.
class Enemy20001CreateTransfer : public ObstacleBehaviourBase {
public:
    static constexpr int CREATE_ENEMY_ID = 20001;
    static constexpr int CREATE_ENEMY_COLOR_INDEX = 0;
    static constexpr int CREATE_ENEMY_COUNT = 5;
    static constexpr float DROP_ENERGY = 40;

    void Init(const std::string& path, bool onSurpriseMap, int index) override;

    // Where they run to; set by whoever builds the map.
    Ref<SceneObject> leaveTransferTransform;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsHeroHere() const;
    void OnEnterMap();
};

// Marks the thieves' way out.
class Enemy20001LeaveTransfer : public ObstacleBehaviourBase {};

}  // namespace tarnwick
