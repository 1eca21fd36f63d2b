/*
 * Keeps the hero's hit points, their maximum and their ratio in step with the head bar, and
 * carries a hit through to death and a revival back from it. A hit passes the guards of
 * SubtractBlood, then fires its triggers, and only then costs hit points in LoseHp, which may end
 * in Die and its delayed settlement. Losses and heals write currHpRatio through SetCurrHp, while a
 * change of the maximum reads that ratio to work out the new hit points.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroDeath.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/HeroShootControllerBase.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/battle/runtime/DamageTextType.h"
#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"

namespace tarnwick {
namespace {

constexpr float LONGEST_BAR = 1.3f;
// The share of its gap that the trailing bar closes in a frame, and the gap at which it snaps shut.
constexpr float TRAILING_BAR_PACE = 0.2f;
constexpr float TRAILING_BAR_SNAP = 0.001f;

const Vec3 HIT_EFFECT_POSITION{0, 1, 0};
constexpr float HIT_EFFECT_SCALE = 0.5f;
constexpr float HEAL_EFFECT_SCALE = 10;
// A smaller share of the maximum heals without a number or a sound.
constexpr float LEAST_ANNOUNCED_HEAL = 0.05f;

constexpr float FALL_FADE_TIME = 0.2f;
// From the fall to what follows it; shorter for a hero that had no hit points to lose.
constexpr float DEATH_DELAY = 2;
constexpr float SPENT_DEATH_DELAY = 1;

constexpr int REVIVE_BLAST_BULLET_ID = 2018;
constexpr float REVIVE_BLAST_HEIGHT = 0.5f;

int FinalHpOf(const BattleHeroInfo& hero) {
    return Math::TruncateToInt(BattleTool::GetHeroFinalHp(hero));
}

}  // namespace

// At least 1, so that a tiny ratio does not bring the hero in with nothing: 0.004 of 100 rounds to
// 0 and becomes 1.
void HeroBehaviour::InitHp() {
    const int hpMax = FinalHpOf(*battleHeroInfo);
    SetHpMax(hpMax, std::max(1, Math::RoundToInt(battleHeroInfo->currHpRatio * hpMax)));
}

// Hit points follow the maximum in proportion. At a ratio of 0.5, going from 100 to 151 gives 75,
// and going back gives 50 again. There is no floor of 1 here, so a very small ratio can leave a
// living hero at 0, which LoseHp allows for.
void HeroBehaviour::ChangeBloodMaxValue() {
    const int hpMax = FinalHpOf(*battleHeroInfo);
    SetHpMax(hpMax, Math::TruncateToInt(battleHeroInfo->currHpRatio * hpMax));
}

// The ratio stays as it is, so that rounding does not wear it down.
void HeroBehaviour::SetHpMax(int hpMax, int currHp) {
    battleHeroInfo->hpMax = hpMax;
    battleHeroInfo->currHp = currHp;
    _hpBar->Show(currHp, hpMax);
    const float baseHp = battleHeroInfo->dicBaseAttribute.Get(AttributeType::HP_FIXED_VALUE);
    // The width grows with the maximum relative to the base value, up to a cap: 1200 over a base
    // of 1000 gives 1.2 times the initial width, 2000 gives 1.3.
    _hpBar->SetWidth(std::min(LONGEST_BAR, hpMax / baseHp) * _hpBarInitWidth);
}

// Moves only the top bar; UpdateTrailingBar brings the middle one after it. The value is not
// clamped, so LoseHp may pass a negative one for a moment. The divisor is at least 1 to keep a
// maximum of 0 from dividing by zero.
void HeroBehaviour::SetCurrHp(int currHp) {
    battleHeroInfo->currHp = currHp;
    battleHeroInfo->currHpRatio = static_cast<float>(currHp) / std::max(1, GetHpMax());
    _hpBar->barTop->SetValue(currHp);
}

// The middle bar eases down after a loss and jumps up with a gain. The other way round, a hit
// would drop it at once with the top bar, so the trace of what a hit took would never show, and a
// heal would ease it up behind the top bar, where nobody sees it.
void HeroBehaviour::UpdateTrailingBar() {
    const double value = _hpBar->barTop->value();
    const double gap = _hpBar->barMiddle->value() - value;
    if (gap == 0) return;
    // With the top at 60 and the middle at 100, the gap of 40 shrinks to 32 and the middle goes to
    // 92, then to 85.6. After a heal the gap is negative, hence below the snap, and the middle
    // takes the top's value.
    _hpBar->barMiddle->SetValue(gap > TRAILING_BAR_SNAP ? value + gap * (1 - TRAILING_BAR_PACE)
                                                        : value);
}

void HeroBehaviour::ShowText(const std::string& text, DamageTextType type) const {
    DamageTextManager::inst()->ShowDamageText(_headBar->position(), text, type);
}

void HeroBehaviour::SubtractBlood(int damage, std::string_view tag, int casterId,
                                  EnemyDamageType enemyDamageType, bool isDodge) {
    if (!IsMainHero() || IsDead() || _invincible) return;
    // Put on below by each hit that lands, this buff keeps further hits out for as long as it
    // lasts.
    if (buffContainer.HasBuffId(BuffDefine::GET_DAMAGE_BUFF_ID)) return;

    const BuffList& wards = buffContainer.GetBuffsByType(BuffType::IMMUNE_BULLET_DAMAGE);
    if (HasKind(enemyDamageType, EnemyDamageType::BULLET) && !wards.empty()) {
        // One ward is spent for each bullet, and none of the hit's triggers fire. This comes
        // before the dodge, so a bullet that would have been dodged uses up a ward too.
        buffContainer.RemoveBuff(wards.front());
        return ShowText(GameText::IMMUNE_DAMAGE(), DamageTextType::IMMUNE);
    }
    if (isDodge) {
        ShowText(GameText::DODGE(), DamageTextType::DODGE);
        return Trigger(SkillTriggerType::DODGE, tag, casterId);
    }
    // Must come before the loss: a skill set off here can still make the hero invincible through
    // CreateBuff, which refreshes _invincible at once.
    FireHitTriggers(damage, tag, casterId, enemyDamageType);
    // A skill may just have saved it.
    if (_invincible) return;

    CreateBuff(battleHeroInfo, BuffDefine::GET_DAMAGE_BUFF_ID);
    EventCenter::Broadcast(SelfEventType::SHAKE2);
    if (HasKind(enemyDamageType, EnemyDamageType::COLLIDE)) _collideDeltaTime = 0;
    ShowText(Format("-{0}", damage), DamageTextType::NORMAL);
    AutoPushEffectToPool::PlayOn(object(), BattleDefine::HERO_HIT_EFFECT_PATH, HIT_EFFECT_POSITION,
                                 HIT_EFFECT_SCALE);
    LoseHp(damage);
}

// The kinds are tested independently, so a hit of two kinds counts and triggers for both. The
// counters also rise for a hit that a skill then cancels.
void HeroBehaviour::FireHitTriggers(int damage, std::string_view tag, int casterId,
                                    EnemyDamageType kinds) {
    SDKMgr& counters = *SDKMgr::Instance();
    Trigger(SkillTriggerType::GET_DAMAGE, tag, casterId);
    // Compared after the GET_DAMAGE skills have run, so what they did to the hit points counts.
    // Damage equal to what is left is already deadly.
    if (damage >= GetCurrHp()) Trigger(SkillTriggerType::WILL_DIE, tag, casterId);
    if (HasKind(kinds, EnemyDamageType::TRAP)) ++counters.ObstacleAttackTimes;
    if (HasKind(kinds, EnemyDamageType::COLLIDE)) {
        ++counters.MonsterAttackTimes;
        Trigger(SkillTriggerType::GET_COLLIDE_DAMAGE, tag, casterId);
    }
    if (HasKind(kinds, EnemyDamageType::BULLET)) {
        ++counters.MonsterRangeAttackTimes;
        Trigger(SkillTriggerType::GET_BULLET_DAMAGE, tag, casterId);
    }
}

void HeroBehaviour::LoseHp(int damage) {
    const int hpBefore = GetCurrHp();
    // Reached when a lowered maximum has truncated the hit points to 0. Nothing is lost, so no
    // ratio skill fires and ReduceHp stays as it is.
    if (hpBefore < 1) return Die(SPENT_DEATH_DELAY);

    const float ratioBefore = battleHeroInfo->currHpRatio;
    SetCurrHp(hpBefore - damage);
    // What this sets off may heal it back above 0.
    CheckHpTriggerSkill(ratioBefore);
    const bool survives = GetCurrHp() > 0;
    // Overkill is not counted: 50 damage at 30 hit points adds 30. If a skill heals 40 in between,
    // the hero goes from -20 to 20, lives, and the full 50 is added.
    SDKMgr::Instance()->ReduceHp += survives ? damage : hpBefore;
    if (!survives) Die(DEATH_DELAY);
}

// Clears any negative rest first. IS_DIE is what IsDead reads, so setting it is what turns away
// later hits, heals and walking.
void HeroBehaviour::Die(float resultDelay) {
    SetCurrHp(0);
    battleHeroInfo->isHeroDead = true;
    _animator->SetBool(HeroAnimation::IS_DIE, true);
    _animator->SetBool(HeroAnimation::IS_SHOOT, false);
    _animator->CrossFade(HeroAnimation::DIE, FALL_FADE_TIME);
    _capsuleCollider->SetEnabled(false);
    StartRoutine(OpenResultWindow(resultDelay));
    Message::Send(MsgType::HERO_DIE);
}

Routine HeroBehaviour::OpenResultWindow(float delayTime) {
    co_await Seconds(delayTime);
    SettleHeroDeath(*this);
}

void HeroBehaviour::ReplyBloodValue(int value) {
    if (IsDead()) return;
    // The sum saturates, so that a huge heal ends at the maximum and does not overflow into a
    // negative number.
    SetCurrHp(std::min(Math::SaturatingAdd(GetCurrHp(), value), GetHpMax()));
    AutoPushEffectToPool::PlayOn(object(), BattleDefine::HERO_ADD_BLOOD_EFFECT_PATH, Vec3(0),
                                 HEAL_EFFECT_SCALE);
    // Judged by the amount offered, not by what was gained: 10 of 100 is announced even at full
    // hit points, 4 of 100 is not.
    if (static_cast<float>(value) / GetHpMax() >= LEAST_ANNOUNCED_HEAL) {
        ShowText(Format("+{0}", value), DamageTextType::ADD_HP);
        BattleAssets::inst()->PlaySound(BattleDefine::ADD_HP_AUDIO_PATH);
    }
    // Has to follow SetCurrHp, since it compares against the new ratio.
    CheckRemoveBelowHpRatioBuff();
}

// Undoes what Die set: the dead flag, the animator's state and the disabled collider. The buff
// goes on first, so protection is in place before the hero can be hit again. Hit points are set
// directly because ReplyBloodValue refuses a hero whose IS_DIE is still on.
void HeroBehaviour::Revive() {
    CreateBuff(battleHeroInfo, BuffDefine::REVIVE_INVINCIBLE_BUFF_ID);
    SetCurrHp(GetHpMax());
    battleHeroInfo->isHeroDead = false;
    _animator->SetBool(HeroAnimation::IS_DIE, false);
    _animator->Play(HeroAnimation::STAND_OR_RUN);
    _capsuleCollider->SetEnabled(true);
    BattleAssets::inst()->PlaySound(BattleDefine::HERO_REVIVE_AUDIO_PATH);
    CreateReviveExplosion();
    Message::Send(MsgType::HERO_REVIVE);
}

// The object comes from a pool and may carry its last use, so position, rotation and target are
// all set anew before Init. Without an object the revival simply goes on without the blast.
void HeroBehaviour::CreateReviveExplosion() {
    const std::string path = HeroBulletPath(REVIVE_BLAST_BULLET_ID);
    const Ref<SceneObject> blast = BattleAssets::inst()->GetGameObjectFromPool(path);
    if (!blast) return;
    blast->SetPosition(Math::WithY(object().position(), REVIVE_BLAST_HEIGHT));
    blast->SetEulerAngles(Vec3(0));
    const auto bullet = blast->Get<HeroPassiveSkillBulletBehaviour>();
    bullet->targetId = 0;
    bullet->Init(REVIVE_BLAST_BULLET_ID, battleHeroInfo, path);
}

}  // namespace tarnwick
