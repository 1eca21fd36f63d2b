// What a skill effect does to a hero or a pet, and how it is taken back.
#include "engine/draw/Template.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/ShieldRotate.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/hero/SurroundObjectControl.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/EventCenter.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

using Effect = SkillEffectType;
using Upgrade = SkillStrengthenBulletType;

// Keeps the body from shrinking to nothing or turning negative when several reductions add up.
constexpr float LEAST_BODY_SCALE = 0.1f;
// The first value of THROUGH_OBSTACLE.
constexpr int THROUGH_WALLS = 1;
constexpr int THROUGH_WATER = 2;
// The shot upgrades beyond this one replace a value; the others add to it.
constexpr int LAST_ADDING_SHOOT_UPGRADE = 1000;

// Most effects are undone by the same steps with the sign reversed.
enum Change { GAIN = 1, LOSE = -1 };

// The tables keep ids, counts and kinds in columns of floats.
template <class T = int>
T Whole(float value) {
    // Cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<T>(Math::TruncateToInt(value));
}

// The callers use the result without a check, so the hero must have its body in the battle before
// effects reach it.
Ref<HeroBehaviour> BodyOf(const BattleHeroInfo& hero) {
    return BattleManager::inst()->GetHeroBehaviour(hero);
}

// The second value chooses between two stores. A bullet id other than 0 changes the upgrades of
// that bullet alone, by the amount in the third value; 0 changes the hero's own counts and
// switches, and the third value is not read.
void ChangeBulletUpgrade(BattleHeroInfo& hero, const SkillEffectData& effect, Change change) {
    const auto kind = Whole<Upgrade>(effect.skillEffectValue1);
    const bool gain = change == GAIN;
    if (const int bulletId = Whole(effect.skillEffectValue2); bulletId != 0) {
        // A loss is booked only against an upgrade that is there. Otherwise the index operators
        // would create an entry and leave it negative.
        const auto* upgrades = hero.dicStrengthenBulletInfo.Find(bulletId);
        if (gain || (upgrades && upgrades->Contains(kind)))
            hero.dicStrengthenBulletInfo[bulletId][kind] +=
                effect.skillEffectValue3 * static_cast<float>(change);
        return;
    }

    // GAIN and LOSE are 1 and -1, so one addition serves both. The clamp stops a loss at 0 and a
    // gain at the given maximum; without a maximum only the lower end matters.
    const auto step = [&](int& count, int most = std::numeric_limits<int>::max()) {
        count = Math::Clamp(count + change, 0, most);
    };
    switch (kind) {
        case Upgrade::PARALLEL_BULLET:
            return step(hero.parallelBulletCount, BattleDefine::PARALLEL_BULLET_COUNT_MAX);
        case Upgrade::DARTLE: return step(hero.dartleCount, BattleDefine::DARTLE_COUNT_MAX);
        case Upgrade::SLANTING_BULLET: return step(hero.slantingBulletCount);
        case Upgrade::BACKWARD_BULLET: return step(hero.backwardBulletCount);
        case Upgrade::WALL_BOUNCE: return step(hero.wallBounceCount);
        // This and the next three are switches, not counts, so the latest change decides.
        case Upgrade::TWO_SIDE_BULLET: hero.twoSideBullet = gain; break;
        case Upgrade::THROUGH: hero.bulletThroughTarget = gain; break;
        case Upgrade::BACK_TO_PLAYER: hero.bulletCanBackToPlayer = gain; break;
        case Upgrade::TRACE: hero.bulletCanTrace = gain; break;
        case Upgrade::CATAPULT: {
            // The first take is worth several jumps, and each further one a single jump.
            const int first = GameConfig::inst()->catapulzCountInit;
            // Losing mirrors gaining. With a first take of 3 the gains go 0, 3, 4, 5 and the
            // losses 5, 4, 3, 0: at the first take's worth or below, one loss clears all the
            // jumps.
            int& jumps = hero.catapulzCountMax;
            if (gain) {
                jumps += jumps == 0 ? first : 1;
            } else {
                jumps = jumps > first ? jumps - 1 : 0;
            }
            break;
        }
        // The remaining kinds have no field on the hero and work only through a bullet id.
        default: break;
    }
}

// The first value names the shot, the second the kind of upgrade, the third its size. Small kinds
// add up; those above the limit hold a single value.
void ChangeShootUpgrade(BattleHeroInfo& hero, const SkillEffectData& effect, Change change) {
    auto& upgrades = hero.dicStrengthenShootInfo[Whole(effect.skillEffectValue1)];
    const auto kind = Whole<SkillStrengthenShootType>(effect.skillEffectValue2);
    const float value = effect.skillEffectValue3;
    if (static_cast<int>(kind) <= LAST_ADDING_SHOOT_UPGRADE) {
        // As with the bullets, a loss without an earlier gain must not leave a negative entry.
        if (change == GAIN || upgrades.Contains(kind))
            upgrades[kind] += value * static_cast<float>(change);
    } else if (change == GAIN) {
        upgrades.Set(kind, value);
    } else if (upgrades.Get(kind) == value) {
        // Removes the value only if it is still the one this effect set. If one effect set 5 and a
        // later one 7, losing the first leaves the 7 in place. The exact comparison works because
        // the stored float is an unchanged copy of the table's.
        upgrades.Remove(kind);
    }
}

// Percents are added to the scale, not compounded: two gains of 20 take 1 to 1.2 and then 1.4.
void ChangeBodyScale(BattleHeroInfo& hero, int percent) {
    hero.bodyScale = std::max(hero.bodyScale + static_cast<float>(percent) / 100, LEAST_BODY_SCALE);
    // The body gets no argument here, so the new scale has to be stored in the hero before this
    // call.
    BodyOf(hero)->ChangeBodyScale();
}

// The events carry no hero, so the shield is not tied to the one that gained the skill.
void ChangeShield(Change change) {
    if (change == LOSE) return EventCenter::Broadcast(SelfEventType::REMOVE_THE_SHIELD);
    // The shield is created before the event goes out, so that it exists when the rotation is
    // announced.
    Must(Template::Load(ShieldRotate::PREFAB_PATH)).Instantiate();
    EventCenter::Broadcast(SelfEventType::ROTATETHESHIELD);
}

// Adding a ball or a laser passes the effect's id and its element, while removing goes by element
// alone. The other three effects are plain on and off calls without values.
void ChangeOrbit(const BattleHeroInfo& hero, const SkillEffectData& effect, Change change) {
    SurroundObjectControl& orbit = *BattleManager::inst()->GetSurroundObjectControl(hero);
    const auto element = Whole<ElementType>(effect.skillEffectValue1);
    const bool gain = change == GAIN;
    switch (effect.skillEffectType) {
        case Effect::CALL_SKILL_BALL:
            return gain ? orbit.OnAddSkillBall(effect.effectId, element)
                        : orbit.OnRemoveSkillBall(element);
        case Effect::CALL_SURROUND_LASER:
            return gain ? orbit.OnAddSurroundLaser(effect.effectId, element)
                        : orbit.OnRemoveSurroundLaser(element);
        case Effect::DOUBLE_SKILL_BALL:
            return gain ? orbit.OnDoubleSkillBall() : orbit.OnCancelDoubleSkillBall();
        case Effect::SKILL_BALL_DYNAMIC_SURROUND:
            return gain ? orbit.OnSkillBallDynamicSurround() : orbit.OnCancelBallDynamicSurround();
        case Effect::SKILL_LASER_DYNAMIC_SURROUND:
            return gain ? orbit.OnSkillLaserDynamicSurround()
                        : orbit.OnCancelSkillLaserDynamicSurround();
        default: break;
    }
}

// The effects that stay with a hero for as long as it holds the skill.
void ChangeLastingEffect(BattleHeroInfo& hero, const SkillEffectData& effect, Change change) {
    // GAIN and LOSE run through the same cases, which keeps the two directions in step. A new
    // lasting effect needs its undoing here as well, and a type not listed is ignored in both
    // directions.
    const float value = effect.skillEffectValue1;
    switch (effect.skillEffectType) {
        case Effect::STRENGTHEN_BULLET: return ChangeBulletUpgrade(hero, effect, change);
        case Effect::STRENGTHEN_SHOOT: return ChangeShootUpgrade(hero, effect, change);
        case Effect::SHIELD: return ChangeShield(change);
        case Effect::ENLARGE_BODY_SIZE: return ChangeBodyScale(hero, Whole(value) * change);
        // The sign is flipped twice when the effect is lost: a reduction of 20 gives -20 on gain
        // and +20 on loss.
        case Effect::REDUCE_BODY_SIZE: return ChangeBodyScale(hero, -Whole(value) * change);
        case Effect::CALL_SKILL_BALL:
        case Effect::CALL_SURROUND_LASER:
        case Effect::DOUBLE_SKILL_BALL:
        case Effect::SKILL_BALL_DYNAMIC_SURROUND:
        case Effect::SKILL_LASER_DYNAMIC_SURROUND: return ChangeOrbit(hero, effect, change);
        case Effect::SKILL_SURROUND_BALL_SPEED_UP:
            hero.surroundBallSpeedRatio += value * static_cast<float>(change);
            break;
        case Effect::THROUGH_OBSTACLE:
            // One effect type covers both obstacles, and the value tells which of the two switches
            // it moves.
            if (Whole(value) == THROUGH_WALLS) hero.canThroughWall = change == GAIN;
            if (Whole(value) == THROUGH_WATER) hero.canThroughWater = change == GAIN;
            break;
        case Effect::ADD_MISSILE_ELEMENT:
            // The elements serve as keys, so gaining the same one twice still leaves a single
            // entry.
            if (change == GAIN) hero.dicMissileElement.Set(Whole<ElementType>(value), true);
            if (change == LOSE) hero.dicMissileElement.Remove(Whole<ElementType>(value));
            break;
        case Effect::REDUCE_MISSILE_CREATE_INTERVAL:
            // The step is a share of the initial interval, not of the present one, so steps are
            // equal and can be taken back in any order. With an initial interval of 2 and a value
            // of 0.1 the interval goes 2, 1.8, 1.6.
            hero.missileCreateInterval -=
                GameConfig::inst()->missileInitCreateInterval * value * static_cast<float>(change);
            break;
        case Effect::ADD_MISSILE_CREATE_COUNT:
            hero.missileCreateCount += Whole(value) * change;
            break;
        default: break;
    }
}

// A pet's upgrades all live in one dictionary, for its bullets as a whole; the bullet id in the
// second value is not read. There is no counterpart that takes them back.
void UpgradePetBullet(BattlePetInfo& pet, const SkillEffectData& effect) {
    const auto kind = Whole<Upgrade>(effect.skillEffectValue1);
    auto& upgrades = pet.dicStrengthenBulletInfo;
    switch (kind) {
        case Upgrade::PARALLEL_BULLET:
        case Upgrade::SLANTING_BULLET:
        case Upgrade::DARTLE:
        case Upgrade::CATAPULT:
        case Upgrade::BACKWARD_BULLET:
        // These are counted: each effect is worth one, whatever its third value says.
        case Upgrade::WALL_BOUNCE: upgrades[kind] += 1; break;
        case Upgrade::TWO_SIDE_BULLET:
        case Upgrade::THROUGH:
        case Upgrade::BACK_TO_PLAYER:
        case Upgrade::TRACE:
        case Upgrade::PARABOLIC:
        // These are switches. Setting 1 instead of adding keeps a repeated effect from counting
        // twice.
        case Upgrade::THROUGH_WALL: upgrades[kind] = 1; break;
        case Upgrade::ADD_SCALE:
        // These two are amounts, and they build up from effect to effect.
        case Upgrade::ADD_ACTIVE_TIME: upgrades[kind] += effect.skillEffectValue3; break;
        default: break;
    }
}

// These come so often that a fixed bonus on each would outweigh the heal.
bool IsHitOrKill(SkillTriggerType trigger) {
    using enum SkillTriggerType;
    // HandleRestoreHeroHpSkillEffect asks this before it adds the fixed bonus.
    return trigger == BULLET_HIT_ENEMY || trigger == SKILL_BALL_HIT_ENEMY ||
           trigger == SURROUND_LASER_HIT_ENEMY || trigger == KILL_ENEMY;
}

void CreateBulletsNear(const Shared<BattleHeroInfo>& hero, const SkillEffectData& effect) {
    // No enemy is passed on, so the ring starts from the hero itself if the range type is HERO,
    // and for other types nothing is fired.
    if (effect.skillRangeType != SkillTargetType::HERO_AROUND_POSITION)
        return BattleTool::HandleCreateBulletSkillToEnemy(hero, effect, nullptr);
    const Vec3 centre = BodyOf(*hero)->object().position();
    // The distance from the hero is the effect's skillRange. The height is then replaced by the
    // common bullet height, and the ring starts without a rotation of its own.
    const Vec3 point = BattleTool::GetRandomPointOnCircle(centre, effect.skillRange);
    BattleTool::HandleCreateBulletSkillToPosition(
        hero, effect, Math::WithY(point, BattleTool::SKILL_BULLET_HEIGHT), Math::Euler(0, 0, 0));
}

}  // namespace

// Buffs, heals, revives and bullets are dealt with once, here. Everything else is taken as a
// lasting effect, which RemoveSkillEffectOnHero can undo.
void BattleTool::HandleSkillEffectToHero(Shared<BattleHeroInfo> hero,
                                         const SkillEffectData& effect) {
    switch (effect.skillEffectType) {
        case Effect::BUFF: return BodyOf(*hero)->CreateBuff(hero, Whole(effect.skillEffectValue1));
        case Effect::RESTORE_HP: return HandleRestoreHeroHpSkillEffect(*hero, effect);
        case Effect::ADD_EXTRA_REVIVE_COUNT: return HandleAddExtraReviveCountSkillEffect(effect);
        case Effect::CREATE_BULLET: return CreateBulletsNear(hero, effect);
        default: return ChangeLastingEffect(*hero, effect, GAIN);
    }
}

void BattleTool::RemoveSkillEffectOnHero(Shared<BattleHeroInfo> hero,
                                         const SkillEffectData& effect) {
    // The buff is taken off by the same id that put it on.
    if (effect.skillEffectType == Effect::BUFF)
        return BodyOf(*hero)->RemoveBuff(Whole(effect.skillEffectValue1));
    // Heals, revives and fired bullets are not taken back: ChangeLastingEffect has no case for
    // them and does nothing.
    ChangeLastingEffect(*hero, effect, LOSE);
}

// Pets know two effects, bullet upgrades and buffs; others are passed over silently.
void BattleTool::HandleSkillEffectToPet(Shared<BattlePetInfo> pet, const SkillEffectData& effect) {
    if (effect.skillEffectType == Effect::STRENGTHEN_BULLET) return UpgradePetBullet(*pet, effect);
    if (effect.skillEffectType != Effect::BUFF) return;
    BattleManager::inst()->GetPetBehaviour(*pet)->CreateBuff(pet, Whole(effect.skillEffectValue1));
}

// Books a gain directly, past the choice by effect type, so the caller must hand in an effect
// whose values are laid out for a bullet upgrade.
void BattleTool::HandleStrengthenBulletSkillEffect(BattleHeroInfo& hero,
                                                   const SkillEffectData& effect) {
    ChangeBulletUpgrade(hero, effect, GAIN);
}

void BattleTool::RemoveStrengthenBulletSkillEffect(BattleHeroInfo& hero,
                                                   const SkillEffectData& effect) {
    ChangeBulletUpgrade(hero, effect, LOSE);
}

void BattleTool::HandleStrengthenShootSkillEffect(BattleHeroInfo& hero,
                                                  const SkillEffectData& effect) {
    ChangeShootUpgrade(hero, effect, GAIN);
}

// The steps build on each other: base heal, fixed bonus, then the ratio over both. With 1000
// maximum hit points, a share of 0.1, a bonus of 20 and a ratio of 1.5 the heal is (100 + 20) *
// 1.5 = 180.
void BattleTool::HandleRestoreHeroHpSkillEffect(const BattleHeroInfo& hero,
                                                const SkillEffectData& effect) {
    // The first value is a switch: 0 makes the second an amount of hit points, anything else a
    // share of the maximum.
    const bool isShareOfMaximum = Whole(effect.skillEffectValue1) != 0;
    float heal = effect.skillEffectValue2;
    if (isShareOfMaximum) heal *= static_cast<float>(hero.hpMax);
    if (!IsHitOrKill(effect.triggerType))
        heal += GetBattleAttribute(hero, AttributeType::HP_RESTORE_ADD_FIXED_VALUE);
    heal *= GetBattleAttribute(hero, AttributeType::HP_RESTORE_RATIO);
    // The fraction is cut off only after all the factors are in.
    BodyOf(hero)->ReplyBloodValue(Whole(heal));
}

// In an expedition the extra revive comes at most once a day, kept in the saved preferences so
// that it holds across battles. Other battle types grant it on each call.
void BattleTool::HandleAddExtraReviveCountSkillEffect(const SkillEffectData&) {
    BattleModel& battle = *BattleModel::inst();
    if (battle.battleType == BattleType::EXPEDITION_BATTLE) {
        const auto last = LoadSavedDate(PrefsKey::EXPEDITION_LAST_TRIGGER_REVIVE_SKILL_TIME);
        // With no date saved yet the revive is granted. On a repeat the same day neither the date
        // nor the counts change.
        if (last && TimeTool::IsSameDay(*last, Clock::Now())) return;
        SaveDate(PrefsKey::EXPEDITION_LAST_TRIGGER_REVIVE_SKILL_TIME, Clock::Now());
    }
    // Both counts rise together, as the extra revive is also a free one. Saturating addition holds
    // them at the largest value instead of letting them overflow.
    battle.leftReviveTimes = Math::SaturatingAdd(battle.leftReviveTimes, 1);
    battle.leftFreeReviveTimes = Math::SaturatingAdd(battle.leftFreeReviveTimes, 1);
}

}  // namespace tarnwick
