/*
 * Supplies the steps that the hero's cases share: starting an arena with predictable damage,
 * building walls, steering, shooting, hurting, and holding effects that count their own firings.
 * SetUp prepares the first arena, and Wield starts another one with a different weapon. Most
 * helpers write straight into the battle's state and run no time themselves, so their result shows
 * once the caller lets frames pass.
 */
#include "HeroTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/BuffModel.h"
#include "game/equipment/EquipModel.h"

namespace tarnwick {
namespace {

// Both the size of a wall's box and the spacing of walls in a line, so neighbouring cells touch
// without a gap.
constexpr float CELL = 0.9f;

}  // namespace

void HeroTest::SetUp() {
    BattleTest::SetUp();
    StartArena();
    hero().RemoveBuff(BuffDefine::INVINCIBLE_BUFF_ID, true);
    // A chance below zero, so that no hit is doubled by luck. It belongs to the battle just
    // started and has to be set again after each new arena, as Wield does.
    heroInfo().dicBaseAttribute[AttributeType::CRIT] = -1;
}

void HeroTest::Wield(const std::string& equipId) {
    // The weapon in slot 0 is exchanged before the arena starts, because the hero is made from
    // what is worn at that moment.
    EquipModel::inst()->lstEquippedEquipInfo[0] =
        EquipInfo::CreateDefaultEquipInfo(equipId, equipId);
    StartArena();
    heroInfo().dicBaseAttribute[AttributeType::CRIT] = -1;
}

Ref<SceneObject> HeroTest::Wall(Vec3 position, ObstacleType type) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    wall->tag = "Obstacle";
    // Replaces the given height: a box two high centred at 1 stands on the ground and reaches up
    // to 2.
    wall->SetPosition(Math::WithY(position, 1));
    wall->Add<RigidBody>();
    wall->Add<BoxCollider>(Vec3(CELL, 2, CELL));
    wall->Add<ObstacleBehaviour>()->obstacleType = type;
    return wall;
}

void HeroTest::WallAlongZ(float x, float fromZ, int cells) {
    for (int cell = 0; cell < cells; ++cell) Wall({x, 0, fromZ + cell * CELL});
}

void HeroTest::Steer(Vec3 direction) {
    battle().isPlayerMoving = direction != Vec3(0);
    // The length of the given vector does not matter: (1, 0, 1) becomes about 0.71 along each
    // axis. Callers can write rough directions and still get full speed.
    battle().playerMoveDirection = Math::Normalized(direction);
    battle().playerIdleRunBlend = battle().isPlayerMoving ? 7.5f : 0;
}

// The shot comes a quarter of the way into the clip, which now lasts for hours.
void HeroTest::HoldFire() {
    // A quarter of 10,000 seconds is more than 40 minutes, which no case comes near.
    battle().weaponAtkInterval = 10'000;
    heroInfo().dicBaseAttribute[AttributeType::ATTACK_RATE_RATIO] = 0;
}

List<Ref<HeroBulletBehaviour>> HeroTest::Shoot() {
    RunSeconds(0.1);
    // Calls the shot itself instead of waiting for the clip, whose own shot HoldFire has put out
    // of reach.
    hero().OnShoot(0);
    return Bullets();
}

List<Ref<HeroBulletBehaviour>> HeroTest::Bullets() {
    return World::inst()->FindAll<HeroBulletBehaviour>().Where(
        [](const auto& bullet) { return bullet->IsRunning(); });
}

void HeroTest::Hurt(int damage, EnemyDamageType kinds, bool dodged) {
    // Strips just the protection left by a hit. A hero that is invincible for another reason stays
    // so, and a caller that needs the hit to land must remove that first.
    hero().RemoveBuff(BuffDefine::GET_DAMAGE_BUFF_ID, true);
    hero().SubtractBlood(damage, "Enemy", 0, kinds, dodged);
}

int HeroTest::HpLost(const Ref<SceneObject>& enemy) {
    const EnemyBehaviour& behaviour = *enemy->Get<EnemyBehaviour>();
    return behaviour.GetHpMax() - behaviour.GetCurrHp();
}

BuffData& HeroTest::AddBuff(int buffId) {
    return BuffModel::inst()->dicBuffData.Set(
        buffId, {.buffId = buffId, .buffStackType = BuffStackType::ExistAll});
}

SkillEffectData& HeroTest::Hold(SkillTriggerType trigger, int buffId, float triggerValue) {
    // A row that the test has already shaped is kept, so AddBuff may come before Hold and its
    // changes survive.
    if (!BuffModel::inst()->GetBuffData(buffId)) AddBuff(buffId);
    // The hero's effect info points at this entry, and the caller gets a reference to it. A list
    // leaves its entries in place as it grows, so earlier pointers stay good when more effects are
    // added.
    SkillEffectData& effect = _effects.emplace_back(
        SkillEffectData{.triggerRandomType = SkillTriggerRandomType::RANDOM_PROBABILITY,
                        .triggerRandomValue = 1,
                        .triggerType = trigger,
                        .triggerValue = triggerValue,
                        .skillEffectType = SkillEffectType::BUFF,
                        .skillEffectValue1 = static_cast<float>(buffId),
                        .skillRangeType = SkillTargetType::HERO});
    // The last firing is set to now, so an interval effect waits its full time from this call on.
    heroInfo().dicTriggerTypeSkillEffectInfo[trigger].Add(MakeShared<SkillEffectInfo>(
        SkillEffectInfo{.effectData = &effect, .lastTriggerTime = Time::Now()}));
    return effect;
}

}  // namespace tarnwick
