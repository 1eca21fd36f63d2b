#pragma once

#include "engine/data/JsonFields.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// A map object, tagged "Trap", that hurts the hero for as long as its map is being fought over.
class TrapBehaviourBase : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void RemoveSelf() override;
    bool CanBlockBullet() const override { return canBlockBullet; }
    bool CanBlockEnemy(const EnemyData& enemy) const override;

    bool canBlockHero = false;
    bool canBlockBullet = false;

    template <class V>
    void Fields(V& visit) {
        visit("canBlockHero, canBlockEnemy, canBlockBullet", canBlockHero, _canBlockEnemy,
              canBlockBullet);
    }

protected:
    bool IsActive() const;
    // A turret's head, or the spikes.
    Ref<SceneObject> movingPart() const { return object().ChildAt(0); }

private:
    // From the rest pose on, until it is removed.
    virtual Routine Run() = 0;

    bool _canBlockEnemy = false;
};

}  // namespace tarnwick
