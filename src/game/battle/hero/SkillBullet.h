#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

struct BattleObjectInfoBase;
struct HeroBulletData;

// What the skill bullets of heroes and pets share: a row of "Data/HeroBulletData", a start with
// sound and size, and an end with an explosion. They are pooled, and each flight begins afresh.
class SkillBullet : public Behaviour {
public:
    // Ends the flight, if it has not ended yet.
    void RemoveSelf();
    void CreateExplosion() const;

    const HeroBulletData* bulletData = nullptr;
    // The key of its pool.
    std::string prefabPath;
    // The object id of an enemy, or 0. Whoever fires it sets this first.
    int targetId = 0;
    float createTime = 0;

protected:
    void OnWake() override { _initScale = object().localScale(); }
    // Once it is placed and turned.
    void Begin(int bulletId, const std::string& path);
    // A removal calls these in turn: before the explosion, after it, and once it is in its pool.
    virtual void OnRemoving() {}
    virtual void OnExploded() {}
    virtual void OnRemoved() {}

    bool isFlying() const { return _flying; }
    // In game time.
    float age() const;
    void AddHitBuffs(SceneObject& enemy, const Shared<BattleObjectInfoBase>& creater) const;
    // One fixed step of the row's spin, if that has begun by then.
    void Spin(float elapsed);

private:
    Vec3 _initScale{1};
    bool _flying = false;
};

}  // namespace tarnwick
