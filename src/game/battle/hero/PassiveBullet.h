#pragma once

#include "engine/core/Signal.h"
#include "game/battle/hero/SkillBullet.h"

namespace tarnwick {

class EnemyBehaviour;

// How the bullet of a passive skill homes, flies, strikes and jumps on. `Base` is the skill bullet
// of heroes or that of pets.
template <class Base>
class PassiveBullet : public Base {
public:
    using Base::object;

    // One hit: damage, buffs and a jump.
    void DoEffect(SceneObject& enemy);
    bool CanDoDamageNow() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Where it heads for or ends. Whoever fires it sets this first.
    Vec3 targetPos{0};
    // At the end of every set-up and the start of every removal, for the add-ons beside it.
    Signal<> initCallback;
    Signal<> deinitCallback;
    // Units a second; degrees a second for an orbit.
    float moveSpeed = 0;
    // Jumps left, and the enemies that its chain has struck. The whole chain shares one list.
    int catapultCount = 0;
    Shared<List<int>> lstCatapultId;

protected:
    // The end of a set-up.
    void Launch();
    void OnRemoving() override { deinitCallback.Send(); }
    // One fixed step, after it has turned towards its target.
    virtual void Fly();

    virtual Shared<BattleObjectInfoBase> creater() const = 0;
    virtual void Damage(EnemyBehaviour& enemy) const = 0;
    // Sets up another bullet of this kind with the same row and shooter.
    virtual void InitCopy(SceneObject& copy) const = 0;

private:
    struct Touch {
        int enemyId;
        float effectTime;
    };

    void OnFixedStep() override;
    const HeroBulletData& row() const { return *this->bulletData; }
    Routine WaitRemoveSelf();
    void Trace();
    Ref<SceneObject> FindTraceTarget() const;
    Touch* FindTouch(int enemyId);
    void Catapult(const SceneObject& struck);

    // The enemies inside it. A list keeps its room from flight to flight.
    List<Touch> _dicObjTriggerTime;
    int _lastHitEnemy = 0;
};

}  // namespace tarnwick
