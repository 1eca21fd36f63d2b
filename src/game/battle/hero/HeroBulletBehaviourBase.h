#pragma once

#include "engine/core/Signal.h"
#include "game/battle/hero/SkillBullet.h"

namespace tarnwick {

struct BattleHeroInfo;

// A bullet of a hero's skill, passive or super. It may fire shots of its own and heal its hero.
class HeroBulletBehaviourBase : public SkillBullet {
public:
    // Once it is placed and turned, and has its target.
    virtual void Init(int bulletId, Shared<BattleHeroInfo> creater, const std::string& path);
    // Fires that row of "Data/HeroShootData" from here. The shot ends when the bullet does.
    void StartShoot(int shootId, Ref<SceneObject> specifiedTarget = nullptr);
    // Heals by that share of the maximum: only the main hero, and in a super skill up to a cap.
    void ExcuteHitEnemyRestoreHp(float restoreHpRatio) const;

    Shared<BattleHeroInfo> createrHeroBattleInfo;
    // Its hero's steps carry it along.
    bool followCreater = false;
    // Sent once, when it is back in its pool, and then cleared.
    Signal<Ref<HeroBulletBehaviourBase>> removeCallback;

protected:
    void OnExploded() override;
    void OnRemoved() override;
    // Empty once that hero has left the battle.
    Ref<SceneObject> CreaterObject() const;
};

}  // namespace tarnwick
