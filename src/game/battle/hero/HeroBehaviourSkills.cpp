/*
 * Decides which of the hero's held skill effects answer an event and sends each to its targets,
 * and keeps the buffs together with what depends on them. Events enter through Trigger, or through
 * the interval, hit point and hit count checks that add a condition of their own, and most end in
 * HandleSkillEffect. Buff changes made through CreateBuff and RemoveBuff refresh _invincible and,
 * where needed, the maximum hit points. Two endless routines poll for due interval effects and for
 * buffs that have run out.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr float CHECK_INTERVAL = 0.1f;
constexpr float ROLL_END_DELAY = 0.5f;
constexpr float NEVER_TRIGGERED = -1;

// A first count below 1 or a negative second one stands for no limit: 0 and 3 give all enemies, 2
// and 4 a random draw between them.
int DrawEnemyCount(const SkillEffectData& effect) {
    if (effect.skillTargetCount1 < 1 || effect.skillTargetCount2 < 0) {
        return BattleTool::ALL_ENEMIES;
    }
    return Random::Range(effect.skillTargetCount1, effect.skillTargetCount2);
}

// The attribute's number is stored as a float in buffValue1, and means an attribute only for these
// two buff types, so both the type and the number must match.
bool ChangesHpMax(const BuffData& row) {
    const auto attribute = static_cast<AttributeType>(Math::TruncateToInt(row.buffValue1));
    return (row.buffType == BuffType::ADD_FIXED_ATTRIBUTE ||
            row.buffType == BuffType::ADD_FOLLOW_HP_ATTRIBUTE) &&
           (attribute == AttributeType::HP_FIXED_VALUE || attribute == AttributeType::HP_RATIO);
}

// False when there was none.
template <class F>
bool RemoveBuffsWhose(BuffContainer& buffs, F rowMatches) {
    // Gathered first and removed afterwards, so that the container does not change while it is
    // being searched.
    const BuffList ended =
        buffs.GetAllBuffs().Where([&](const auto& buff) { return rowMatches(*buff->buffData); });
    for (const auto& buff : ended) buffs.RemoveBuff(buff);
    return !ended.empty();
}

}  // namespace

// Each held effect draws its own chance, so one event may fire several effects or none. The tag
// and id say what caused the event, and serve only to find a single target.
void HeroBehaviour::Trigger(SkillTriggerType trigger, std::string_view tag, int objectId) {
    ForHeldEffects(*battleHeroInfo, trigger, [&](SkillEffectInfo&, const SkillEffectData& effect) {
        if (BattleTool::CanRandomTriggerSkillEffect(effect)) {
            HandleSkillEffect(effect, tag, objectId);
        }
    });
}

void HeroBehaviour::HandleSkillEffect(const SkillEffectData& effect, std::string_view tag,
                                      int objectId) {
    switch (effect.skillRangeType) {
        case SkillTargetType::HERO:
        case SkillTargetType::HERO_AROUND_POSITION:
            return BattleTool::HandleSkillEffectToHero(battleHeroInfo, effect);
        case SkillTargetType::HERO_RANGE_ENEMY:
            return BattleTool::HandleSkillEffectToEnemys(
                battleHeroInfo, effect,
                BattleTool::GetEnemyInRange(object().position(), effect.skillRange,
                                            DrawEnemyCount(effect)));
        case SkillTargetType::FULL_SCREEN_ENEMY:
            return BattleTool::HandleSkillEffectToEnemys(
                battleHeroInfo, effect, BattleTool::GetFullScreenEnemys(DrawEnemyCount(effect)));
        case SkillTargetType::TARGET_ENEMY:
        case SkillTargetType::DAMAGE_SOURCE_ENEMY:
            if (const auto enemy = FindSingleTarget(effect.skillRangeType, tag, objectId)) {
                BattleTool::HandleSkilleffectToSingleEnemy(battleHeroInfo, effect, enemy);
            }
            return;
        // Those for balls, bullets and pets are handled there.
        default: return;
    }
}

// Tries the enemy named by the id, then for aimed effects the hero's current target, then the
// nearest enemy. An id of 0 names nobody. For a damage source the tag must also say that the id is
// an enemy's; after a hit with another tag, the nearest enemy is taken instead. The caller drops
// the effect when nothing is found.
Ref<SceneObject> HeroBehaviour::FindSingleTarget(SkillTargetType type, std::string_view tag,
                                                 int objectId) const {
    const bool aimed = type == SkillTargetType::TARGET_ENEMY;
    if (objectId != 0 && (aimed || tag == "Enemy" || tag == "EnemyBullet")) {
        if (const auto named = BattleTool::GetEnemyById(objectId)) return named;
    }
    // The target is chosen once a frame, and may have gone back to its pool since.
    if (aimed && _targetEnemy && _targetEnemy->activeSelf()) return _targetEnemy;
    return BattleTool::GetNearestEnemy(object().position());
}

Routine HeroBehaviour::CheckIntervalTriggerSkill() {
    co_await NextFrame();
    while (true) {
        // Guarded, so that one faulty effect does not end them all.
        GuardStep(*this, "interval skills", [this] { TriggerDueIntervalSkills(); });
        co_await Seconds(CHECK_INTERVAL);
    }
}

void HeroBehaviour::TriggerDueIntervalSkills() {
    const BattleModel& battle = *BattleModel::inst();
    // Waiting time still counts while this holds effects back, so one that comes due meanwhile can
    // fire on the first pass afterwards.
    if (battle.bossShowStage != 0 || IsDead()) return;
    const auto fireIfDue = [&](SkillEffectInfo& held, const SkillEffectData& effect) {
        const bool onlyInFights = Math::TruncateToInt(effect.triggerValue2) == 1;
        if (onlyInFights && battle.currMapPassed) return;
        // An effect that has never fired is due at once. With an interval of 3 and a last time of
        // 10, it is due from 13 on and noticed at the next pass.
        const bool due = held.lastTriggerTime == NEVER_TRIGGERED ||
                         Time::Now() - held.lastTriggerTime >= effect.triggerValue;
        // TryTrigger is asked only for an effect that is due.
        if (due && TryTrigger(held)) HandleSkillEffect(effect);
    };
    ForHeldEffects(*battleHeroInfo, SkillTriggerType::INTERVAL, fireIfDue);
}

// Fires effects whose threshold the ratio has just passed on its way down, so the caller must save
// the old ratio before changing it. Falling from 0.5 to 0.3 fires a threshold of 0.3; falling on
// from 0.3 to 0.1 does not fire it again, though it can after a heal above it.
void HeroBehaviour::CheckHpTriggerSkill(float oldRatio) {
    // The new ratio is copied here, so a heal by one effect does not change the test for the
    // effects and pets that come after it.
    const auto crossed = [oldRatio,
                          ratio = battleHeroInfo->currHpRatio](const SkillEffectData& effect) {
        return ratio <= effect.triggerValue && effect.triggerValue < oldRatio;
    };
    const auto fireIfCrossed = [&](SkillEffectInfo&, const SkillEffectData& effect) {
        if (crossed(effect) && BattleTool::CanRandomTriggerSkillEffect(effect)) {
            HandleSkillEffect(effect);
        }
    };
    ForHeldEffects(*battleHeroInfo, SkillTriggerType::BELOW_HP_RATIO, fireIfCrossed);
    for (const auto& pet : BattleManager::inst()->lstPet) {
        pet->Get<PetBehaviour>()->TryTriggerSkills(SkillTriggerType::BELOW_HP_RATIO, nullptr,
                                                   crossed);
    }
}

void HeroBehaviour::OnHitEnemy(Ref<SceneObject> enemy) {
    // An effect's own damage comes back here as the next hit.
    const int hit = ++_hitEnemyCurWave;
    const auto fireOnItsHit = [&](SkillEffectInfo& held, const SkillEffectData& effect) {
        // Matches one hit exactly: a triggerValue of 3 answers the third hit and not the fourth.
        // The local copy is compared because the member may already have moved on during this
        // loop.
        if (Math::TruncateToInt(effect.triggerValue) == hit && TryTrigger(held) &&
            effect.skillRangeType == SkillTargetType::TARGET_ENEMY) {
            BattleTool::HandleSkilleffectToSingleEnemy(battleHeroInfo, effect, enemy);
        }
    };
    ForHeldEffects(*battleHeroInfo, SkillTriggerType::PER_WAVE_SPECIFY_HIT, fireOnItsHit);
}

// Timed from the start of the roll by a fixed delay, whatever the animation is doing by then.
Routine HeroBehaviour::WaitTriggerRollEndSkills() {
    co_await Seconds(ROLL_END_DELAY);
    Trigger(SkillTriggerType::ROLL_END);
}

void HeroBehaviour::CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId) {
    const BuffData* row = BuffModel::inst()->GetBuffData(buffId);
    if (!row) return Log::Error("CreateBuff not found buffid = {0}", buffId);
    // Added before OnBuffChanged, which reads the container to work out the new state. An unknown
    // id never gets this far.
    buffContainer.AddBuff(std::move(creater), buffId);
    OnBuffChanged(row);
}

void HeroBehaviour::RemoveBuff(int buffId, bool removeAll) {
    buffContainer.RemoveBuff(buffId, removeAll);
    // The row may be null for an unknown id; OnBuffChanged then refreshes only the invincibility.
    OnBuffChanged(BuffModel::inst()->GetBuffData(buffId));
}

void HeroBehaviour::OnBuffChanged(const BuffData* row) {
    CheckInvincible();
    if (row && ChangesHpMax(*row)) ChangeBloodMaxValue();
}

// _invincible is a stored answer, not a live one, so it goes stale if buffs change without a call
// to this. The cheat's own switch counts only while cheats are on.
void HeroBehaviour::CheckInvincible() {
    _invincible = buffContainer.HasBuffType(BuffType::INVINCIBLE) ||
                  (GameManager::inst()->cheat && BattleModel::inst()->gmInvincible);
    shield->SetActive(_invincible);
}

Routine HeroBehaviour::CheckTimeoutRemoveBuff() {
    while (true) {
        buffContainer.CheckTimeoutRemoveBuff();
        // Also catches buffs taken straight out of the container, as OnMoveStart does, at the
        // latest on the next pass.
        CheckInvincible();
        co_await Seconds(CHECK_INTERVAL);
    }
}

void HeroBehaviour::OnMoveStart() {
    RemoveBuffsWhose(buffContainer, [](const BuffData& row) {
        return row.buffRemoveType == BuffRemoveType::MOVE_START;
    });
}

void HeroBehaviour::CheckRemoveBelowHpRatioBuff() {
    const bool removed = RemoveBuffsWhose(buffContainer, [this](const BuffData& row) {
        return row.buffRemoveType == BuffRemoveType::ABOVE_HP_RATIP &&
               row.buffRemoveValue < battleHeroInfo->currHpRatio;
    });
    // The buff that ended may have been the one granting invincibility, so this does not wait for
    // the next poll.
    if (removed) CheckInvincible();
}

}  // namespace tarnwick
