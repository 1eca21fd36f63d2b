#pragma once

#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/hero/BuffData.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviour.h"
#include "game/battle/hero/SkillData.h"
#include "support/game/BattleTest.h"

namespace tarnwick {

// An arena whose hero never lands a critical hit, and whose first protection has worn off.
class HeroTest : public BattleTest {
protected:
    static constexpr const char* STINGERS = "1011";
    static constexpr const char* STAFF = "1031";

    void SetUp() override;

    static void Wield(const std::string& equipId);
    static SceneObject& body() { return hero().object(); }
    // One cell, two units high.
    static Ref<SceneObject> Wall(Vec3 position, ObstacleType type = ObstacleType::WALL);
    // Cells in a line along z.
    static void WallAlongZ(float x, float fromZ, int cells);
    // Zero lets go of the stick.
    static void Steer(Vec3 direction);
    // The hero then shoots only when the test calls Shoot.
    static void HoldFire();
    // One shot at the hero's target. Returns all normal bullets now in flight.
    static List<Ref<HeroBulletBehaviour>> Shoot();
    static List<Ref<HeroBulletBehaviour>> Bullets();
    // A hit that finds the hero without the protection of the last one.
    static void Hurt(int damage, EnemyDamageType kinds = EnemyDamageType::COLLIDE,
                     bool dodged = false);
    static int HpLost(const Ref<SceneObject>& enemy);

    // One of which the hero may hold any number, and that does nothing until changed.
    static BuffData& AddBuff(int buffId);
    static int Held(int buffId) { return hero().buffContainer.GetBuffsById(buffId).Count(); }
    // An effect that the hero now holds. Each firing adds one buff `buffId` to the hero.
    SkillEffectData& Hold(SkillTriggerType trigger, int buffId, float triggerValue = 0);

private:
    std::list<SkillEffectData> _effects;
};

}  // namespace tarnwick
