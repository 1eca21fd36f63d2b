// What the player's side does to an enemy: hits, knock-back and buffs.
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/tween/Tween.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"

namespace tarnwick {
namespace {

constexpr float HIT_SOUND_INTERVAL = 0.05f;
// For each of squashing, holding and springing back.
constexpr float SQUASH_TIME = 0.05f;
constexpr float BUFF_CHECK_INTERVAL = 0.1f;

constexpr Color PLAIN_COLOR{0.557f, 0.512f, 0.512f, 1};
constexpr float PLAIN_LIGHT = 2;

// The developers' damage meter, which starts anew at the first hit after it was stopped.
void CountDamage(const BattleObjectInfoBase& attacker, float amount) {
    BattleModel& battle = *BattleModel::inst();
    // Just the figures of the current map begin again, while the totals run on. The list for the
    // pets is sized from their totals, so one index serves both.
    if (battle.dpsStartTime == 0 || battle.dpsEndTime != 0) {
        battle.dpsStartTime = Time::Now();
        battle.dpsEndTime = 0;
        battle.currMapDamage = 0;
        battle.lstPetCurrMapDamage.assign(battle.lstPetTotalDamage.size(), 0);
    }
    if (attacker.battleObjectType() == BattleObjectType::HERO) {
        battle.totalDamage += amount;
        battle.currMapDamage += amount;
        return;
    }
    // Pets are told apart by the object itself. An attacker that is neither the hero nor in this
    // list is not counted.
    const int pet =
        battle.lstBattlePetInfo.FindIndex([&](const auto& each) { return &*each == &attacker; });
    if (pet < 0) return;
    battle.lstPetTotalDamage[pet] += amount;
    battle.lstPetCurrMapDamage[pet] += amount;
}

// A tint's row packs two channels into each of its first two values.
Color TintOf(const BuffData& row) {
    constexpr int PACKING = 1000;
    constexpr float FULL = 255;
    // A first value of 255128 splits into 255 and 128: full red and about half green. A float
    // holds whole numbers of this size exactly, so nothing is lost in the packing.
    const auto [red, green] = std::div(Math::RoundToInt(row.buffValue1), PACKING);
    const auto [blue, alpha] = std::div(Math::RoundToInt(row.buffValue2), PACKING);
    return {red / FULL, green / FULL, blue / FULL, alpha / FULL};
}

bool IsTint(const Shared<BuffInfo>& buff) {
    return buff->buffData->buffType == BuffType::CHANGE_MODEL_COLOR;
}

int TickDamageOf(const BuffInfo& buff) {
    const float rate = buff.buffData->buffValue2;
    if (const auto pet = buff.createrBattleObjectInfo.As<BattlePetInfo>()) {
        return BattleTool::GetPetSkillDamage(*pet, rate);
    }
    // A creator that is no pet is taken to be a hero, so nothing else may create a damage buff.
    return BattleTool::GetSkillDamage(*buff.createrBattleObjectInfo.As<BattleHeroInfo>(), rate);
}

}  // namespace

void EnemyBehaviour::ReduceBlood(Shared<BattleObjectInfoBase> attacker, DamageSource source,
                                 int damage, KnockBackParam knockback, float knockbackDistance,
                                 bool isCrit) {
    if (isDead) return;
    // Counted before anything else reacts; a count of 1 marks the first hit of this life further
    // down.
    ++_reduceHpCount;
    if (const auto hero = BattleManager::inst()->mainHero()) hero->OnHitEnemy(object());
    // What the hero does about a hit may have killed it.
    if (isDead) return;
    PlayerHittedBehavior(attacker);

    const bool isHeadShot = _enemyData->canHeadShot && !IsBoss() &&
                            BattleTool::CheckTriggerHeadShot(*attacker, GetHpRatio());
    // A head shot takes all that is left, whatever the damage was. The amount is cut to a whole
    // number: with 37.6 left, 37 is counted and the hit points still go to 0.
    const int amount = isHeadShot ? GetCurrHp() : damage;
    SetHp(isHeadShot ? 0 : _hp - damage);
    CountDamage(*attacker, static_cast<float>(amount));
    const bool bySuperSkill = source == DamageSource::SUPER_SKILL;
    if (bySuperSkill) {
        int& total = SDKMgr::Instance()->TotalSkillAttackDamages;
        total = Math::SaturatingAdd(total, amount);
    }
    if (IsBoss()) BattleTool::ReduceBossHp(static_cast<float>(amount));
    if (amount > 0) ShowHitText(amount, source, isHeadShot, isCrit);

    // GetCurrHp cuts off fractions, so an enemy with 0.4 left would already report 0. Below 1 it
    // therefore dies.
    if (_hp < 1) {
        if (bySuperSkill) ++GameManager::inst()->skillKilledCount;
        // Returns here so that the dead are not pushed. A first hit that kills does not set off
        // the first-hit effects either.
        return SetSelfeDie(true, true);
    }
    // SPECIAL brings its own distance, and DEFAULT takes the weapon's less the resistance. A hit
    // with neither does not push.
    if (knockback == KnockBackParam::SPECIAL) Knockback(knockbackDistance);
    if (knockback == KnockBackParam::DEFAULT) Knockback(GetKnockbackDistance());
    if (_reduceHpCount == 1) TriggerFirstHitEffects(attacker);
}

void EnemyBehaviour::TriggerFirstHitEffects(const Shared<BattleObjectInfoBase>& attacker) {
    const Shared<BattleHeroInfo> hero = attacker.As<BattleHeroInfo>();
    // A pet that lands the first hit uses up the moment: when the hero hits later, the count is
    // already past 1.
    if (!hero) return;
    ForHeldEffects(
        *BattleModel::inst()->mainHeroInfo, SkillTriggerType::FIRST_HIT_ENEMY,
        [&](SkillEffectInfo& held, const SkillEffectData& effect) {
            if (TryTrigger(held) && effect.skillRangeType == SkillTargetType::TARGET_ENEMY) {
                BattleTool::HandleSkilleffectToSingleEnemy(hero, effect, object());
            }
        });
}

void EnemyBehaviour::ShowHitText(int amount, DamageSource source, bool isHeadShot,
                                 bool isCrit) const {
    const auto show = [&](const std::string& text, DamageTextType type) {
        DamageTextManager::inst()->ShowDamageText(_headBarTransform->position(), text, type);
    };
    // The order decides what shows: a head shot hides the number, and a critical hit by a skill
    // looks like any other critical hit.
    if (isHeadShot) return show(GameText::HEAD_SHOT(), DamageTextType::HEAD_SHOT);
    if (isCrit) return show(Format("-{0}!", amount), DamageTextType::CRIT);
    const bool bySkill = source == DamageSource::SKILL || source == DamageSource::SUPER_SKILL;
    show(Format("-{0}", amount), bySkill ? DamageTextType::SKILL : DamageTextType::NORMAL);
}

void EnemyBehaviour::PlayerHittedBehavior(const Shared<BattleObjectInfoBase>& attacker) {
    if (const std::string& effect = _enemyData->hitEffect; !effect.empty()) {
        AutoPushEffectToPool::PlayOn(object(), Format(BattleDefine::ENEMY_HIT_EFFECT_PATH, effect),
                                     Vec3(0));
    }
    PlayHitSound();
    if (_enemyData->changeScaleWhenHit) PlayHitScale();
    ChangeAniamtorState("Hit", 1, HIT_LAYER);
    // The hit colour is a buff like the other tints, so it competes with them in CheckEnemyColor,
    // and the regular check restores the colour once it has timed out.
    CreateBuff(attacker, BuffDefine::ENEMY_HITTED_CHANGE_COLOR);
}

void EnemyBehaviour::PlayHitSound() {
    const std::string& sound = _enemyData->hitAudioName;
    // Several hits on this enemy within 0.05 seconds make one sound. A hit that stays silent does
    // not extend the wait.
    if (sound.empty() || Time::Now() - _lastPlayHitTime <= HIT_SOUND_INTERVAL) return;
    BattleAssets::inst()->PlaySound(Format(BattleDefine::ENEMY_HIT_AUDIO_PATH, sound));
    _lastPlayHitTime = Time::Now();
}

void EnemyBehaviour::PlayHitScale() {
    // It is the model child that is squashed. The collider sits on the enemy itself and keeps its
    // size.
    const Vec3 squashed{_enemyData->hitScaleXMax, 1, _enemyData->hitScaleZMax};
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, model(), squashed, SQUASH_TIME).SetEase(Ease::LINEAR))
        .AppendInterval(SQUASH_TIME)
        .Append(Tweens::Scale(this, model(), Vec3(1), SQUASH_TIME).SetEase(Ease::LINEAR));
}

float EnemyBehaviour::GetKnockbackDistance() const {
    // A weapon value of 2 against a resistance of 0.25 gives 1.5; a resistance of 1 gives no push.
    return BattleModel::inst()->weaponKnockbackValue * (1 - GetEnemyData().knockbackResistance);
}

void EnemyBehaviour::Knockback(float distance) {
    // The direction is fixed here, opposite to where the enemy faces now and not away from the
    // attacker, and it holds even if the enemy turns during the push.
    if (!_isKnockback) StartRoutine(StartKnockback(-object().forward(), distance));
}

// A step that is blocked is used up all the same.
Routine EnemyBehaviour::StartKnockback(Vec3 direction, float distance) {
    // At speed 10 and frames of 0.02 seconds, a distance of 0.5 goes in steps of 0.2, 0.2 and 0.1.
    // If the enemy is removed during the push, the flag stays set, and Init clears it for the next
    // life.
    _isKnockback = true;
    do {
        co_await NextFrame();
        const float step =
            std::min(distance, BattleModel::inst()->enemyKnockbackSpeed * Time::Delta());
        TryTranslate(direction * step);
        distance -= step;
    } while (distance > 0);
    _isKnockback = false;
}

void EnemyBehaviour::CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId) {
    const BuffData* row = BuffModel::inst()->GetBuffData(buffId);
    if (!row || isDead) return;
    const bool controls = BattleTool::IsControlBuff(row->buffType);
    // For a boss, a control buff whose first value is 0 has no effect at all, and so brings no
    // immunity either.
    if (controls && IsBoss() && row->buffValue1 == 0) return;

    _buffContainer.AddBuff(creater, buffId);
    if (controls) {
        const int immunity = row->buffType == BuffType::FROZE ? BuffDefine::ENEMY_IMMUNE_FROZE
                                                              : BuffDefine::ENEMY_IMMUNE_PARALYSIS;
        // The immunity gets the control's own value plus a fixed extra, so that it runs on after
        // the control has ended.
        _buffContainer.AddBuff(
            creater, immunity,
            row->buffRemoveValue + BuffDefine::ENEMY_DEFAULT_IMMUNE_CONTROL_TIME);
    }
    if (row->buffType == BuffType::CHANGE_MODEL_COLOR) CheckEnemyColor();
    // Checked at once, so a freeze takes hold now and not at the next round of the timeout
    // routine.
    CheckEnemyBehavior();
}

// After a thaw it is the tree's next trigger that sets the animator going again.
void EnemyBehaviour::CheckEnemyBehavior() {
    // Worked out afresh from the buffs held, not switched on and off, so an enemy both frozen and
    // paralysed stays stopped until both are gone.
    isStop = _buffContainer.HasBuffType(BuffType::FROZE) ||
             _buffContainer.HasBuffType(BuffType::PARALYSIS);
    if (_behaviorTree) _behaviorTree->SetEnabled(!isStop);
    if (isStop) _animator->speed = 0;
}

// The highest priority shows, and of equals the newest.
void EnemyBehaviour::CheckEnemyColor() {
    const auto rank = [](const BuffInfo& buff) {
        // Pairs compare by priority first and by time only when that is equal: priority 2 made at
        // second 5 beats priority 1 made at second 9. When both are equal, the later one in the
        // list shows.
        return std::pair(Math::RoundToInt(buff.buffData->buffValue4), buff.createTime);
    };
    const BuffInfo* shown = nullptr;
    for (const auto& tint : _buffContainer.GetBuffsByType(BuffType::CHANGE_MODEL_COLOR)) {
        if (!shown || rank(*tint) >= rank(*shown)) shown = &*tint;
    }
    if (!shown) return ResetEnemyColor();
    ModelRenderer::Tint(model(), TintOf(*shown->buffData), shown->buffData->buffValue3);
}

void EnemyBehaviour::ResetEnemyColor() { ModelRenderer::Tint(model(), PLAIN_COLOR, PLAIN_LIGHT); }

Routine EnemyBehaviour::CheckTimeoutRemoveBuff() {
    while (true) {
        // The colour is worked out again only when a tint has timed out, the stop state in every
        // round. The loop has no end of its own and runs until RemoveSelf stops the routines.
        if (_buffContainer.CheckTimeoutRemoveBuff().Any(IsTint)) CheckEnemyColor();
        CheckEnemyBehavior();
        co_await Seconds(BUFF_CHECK_INTERVAL);
    }
}

Routine EnemyBehaviour::CheckDamageOverTimeBuff() {
    while (true) {
        // A copy, since a tick that kills takes every buff away.
        for (const auto& buff :
             BuffList(_buffContainer.GetBuffsByType(BuffType::DAMAGE_OVER_TIME))) {
            // Asked for each buff, because an earlier one in the same round may have killed the
            // enemy.
            if (!isDead && buff->CanTriggerTimeEffect()) TakeDamageOverTime(*buff);
        }
        co_await Seconds(BUFF_CHECK_INTERVAL);
    }
}

// A tick is no hit: it sets nothing off, and does not push.
void EnemyBehaviour::TakeDamageOverTime(BuffInfo& buff) {
    const int damage = TickDamageOf(buff);
    SetHp(_hp - damage);
    ShowHitText(damage, DamageSource::SKILL, false, false);
    // Comes before the test for death: the shared bar loses the whole tick first, and SetSelfeDie
    // then gives back whatever went below 0.
    if (IsBoss()) BattleTool::ReduceBossHp(static_cast<float>(damage));
    if (_hp <= 0) SetSelfeDie(true, true);

    if (const std::string& sound = buff.buffData->buffSound; !sound.empty()) {
        SoundTool::inst()->PlaySoundEffect(BattleAssets::inst()->GetPreloadedAudio(sound, true));
    }
    // A killing tick has emptied the container by now. The caller's copy of the list keeps this
    // buff alive for these writes.
    buff.lastTriggerTime = Time::Now();
    ++buff.effectTriggerCount;
}

}  // namespace tarnwick
