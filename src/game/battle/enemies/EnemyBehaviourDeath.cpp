// How an enemy dies, and how it leaves the battle.
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/EnemyDropBehaviour.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

// An enemy that splits shakes from side to side first.
constexpr float SHAKE_REACH = 0.2f;
constexpr float SHAKE_SWING_TIME = 0.05f;
constexpr int SHAKE_COUNT = 5;
// One shake takes 0.05 + 0.1 + 0.05 seconds, so five of them fill this second and the offspring
// appear as the shaking ends.
constexpr float SPLIT_DELAY = 1;

constexpr float SLOW_MOTION_SCALE = 0.3f;
constexpr float SLOW_MOTION_REAL_TIME = 3;
constexpr float BOSS_BLAST_DELAY = 0.3f;

constexpr float EFFECT_HEIGHT = 1;
constexpr float STAIN_HEIGHT = 0.1f;
// Whatever spatters when it is hit also bursts and leaves a stain.
constexpr std::string_view SPATTER_HIT_EFFECT = "EnemyHit2";

}  // namespace

void EnemyBehaviour::SetSelfeDie(bool addMatchTokenExp, bool playDieSound) {
    // The first call wins. Later ones do come: a last boss sends KILL_ALL_BOSS while it still
    // listens to it, and has to ignore its own message.
    if (isDead || !_inBattle) return;
    isDead = true;
    // After a killing blow this is negative, and gives the overkill back to the shared bar.
    if (IsBoss()) BattleTool::ReduceBossHp(static_cast<float>(_hp));
    // Has to come after the shared bar has used the old value. A boss with 30 left that takes 50
    // stands at -20 here: the bar has lost 50 and gets 20 back. A boss killed with hit points left
    // takes the rest off the bar in the same way.
    SetHp(0);
    ShowHeadBar(false);
    SetTouchable(false);
    _buffContainer.RemoveAllBuff();
    object().SetParent(nullptr);
    if (addMatchTokenExp) ++SDKMgr::Instance()->killedEnemies;
    StartRoutine(PlayDieEffect(playDieSound));
}

Routine EnemyBehaviour::PlayDieEffect(bool playDieSound) {
    co_await Seconds(_enemyData->enemyDieDelayTime);
    RemoveBehaviorTree();
    TriggerKillEffects();
    const bool splits = _enemyData->dieEffectType == EnemyDieEffectType::CREATE_ENEMY;
    if (splits) co_await Split();

    // RemoveSelf lowers the count only at the end, so a dying boss still counts itself, and 1
    // means that no other is left.
    const bool isLastBoss = IsBoss() && BattleManager::inst()->liveBossCount == 1;
    if (IsBoss()) ChangeAniamtorState("Die");
    if (isLastBoss) co_await PlayLastBossDeath();
    if (!splits) ShowDeathEffect(isLastBoss, playDieSound);
    BattleManager::inst()->CheckTimeScale();

    // Follows Split, which has emptied the loot of an enemy that splits, so what the offspring
    // carry is not dropped here as well.
    object().Get<EnemyDropBehaviour>()->CreateDropItems(*_enemyData, isLastBoss, _isSummonEnemy,
                                                        playDieSound);
    // Stops all of this enemy's routines, this one among them, so it has to stay the last step.
    RemoveSelf();
}

void EnemyBehaviour::TriggerKillEffects() {
    const Shared<BattleHeroInfo> hero = BattleModel::inst()->mainHeroInfo;
    ForHeldEffects(*hero, SkillTriggerType::KILL_ENEMY,
                   [&](SkillEffectInfo& held, const SkillEffectData& effect) {
                       // Asked before the range type is looked at, so a held effect with another
                       // range type is tried too and then does nothing.
                       if (!TryTrigger(held)) return;
                       if (effect.skillRangeType == SkillTargetType::TARGET_ENEMY) {
                           BattleTool::HandleSkilleffectToSingleEnemy(hero, effect, object());
                       } else if (effect.skillRangeType == SkillTargetType::HERO) {
                           BattleTool::HandleSkillEffectToHero(hero, effect);
                       }
                   });
}

// Its offspring inherit all that it carries.
Routine EnemyBehaviour::Split() {
    ChangeAniamtorState("Idle");
    const Vec3 centre = object().position();
    const Vec3 reach = object().right() * SHAKE_REACH;
    Tweens::Sequence(this)
        .Append(Tweens::Move(this, object(), centre + reach, SHAKE_SWING_TIME))
        .Append(Tweens::Move(this, object(), centre - reach, 2 * SHAKE_SWING_TIME))
        .Append(Tweens::Move(this, object(), centre + reach, SHAKE_SWING_TIME))
        .SetLoops(SHAKE_COUNT);
    co_await Seconds(SPLIT_DELAY);

    EnemyDropBehaviour& loot = *object().Get<EnemyDropBehaviour>();
    const int count = _enemyData->dieEffectValue3;
    for (int child = 0; child < count; ++child) {
        // The row's colour value is one above the index passed on. Coins and energy are shared
        // evenly: 10 coins among 4 children give 2.5 each.
        EnemySpawn spawn{.enemyId = _enemyData->dieEffectValue1,
                         .enemyColorIndex = _enemyData->dieEffectValue2 - 1,
                         .createPos = object().position(),
                         .dropCoin = loot.dropCoin / static_cast<float>(count),
                         .dropEnergy = loot.dropEnergy / static_cast<float>(count)};
        // Items are dealt out in turn. Of seven items among three children, the first gets 0, 3
        // and 6, the second 1 and 4, the third 2 and 5.
        for (int item = child; item < loot.lstDropItems.Count(); item += count) {
            spawn.lstDropItems.Add(loot.lstDropItems[item]);
        }
        BattleManager::inst()->CreateEnemy(spawn);
    }
    // The offspring have it all now, and CreateDropItems still runs for this enemy.
    loot.dropCoin = loot.dropEnergy = 0;
    loot.lstDropItems.clear();
}

Routine EnemyBehaviour::PlayLastBossDeath() {
    BattleManager::inst()->SlowTime(SLOW_MOTION_SCALE);
    // Unless the row wants the animation slowed as well, it keeps its normal speed while the
    // battle around it slows down.
    _animator->unscaled = !_enemyData->bossDieAnimationSlow;
    StartRoutine(UpdateDieTimeScale());
    // Init makes every enemy listen to this, whatever its type, so the rest of the field dies
    // along with the last boss.
    Message::Send(MsgType::KILL_ALL_BOSS);

    co_await Seconds(BOSS_BLAST_DELAY);
    AutoPushEffectToPool::Play(BattleDefine::BOSS_DIE_EFFECT1_PATH,
                               object().position() + Math::UP * EFFECT_HEIGHT);
    BattleAssets::inst()->PlaySound(BattleDefine::BOSS_DIE_EFFECT1_AUDIO_PATH);
    // The delay before the blast is part of the animation's time: of 2 seconds, 1.7 are left to
    // wait. An animation no longer than the delay adds no wait.
    if (const float rest = _enemyData->bossDieAnimationTime - BOSS_BLAST_DELAY; rest > 0) {
        co_await Seconds(rest);
    }
    BattleManager::inst()->frmBattle()->ShowBattleKillText(true, 1);
}

Routine EnemyBehaviour::UpdateDieTimeScale() {
    // Counted in real time, which the slow motion does not stretch. If the enemy is removed
    // sooner, this routine stops with the others, and PlayDieEffect has by then made the same call
    // itself.
    co_await RealSeconds(SLOW_MOTION_REAL_TIME);
    BattleManager::inst()->CheckTimeScale();
}

void EnemyBehaviour::ShowDeathEffect(bool isLastBoss, bool playDieSound) const {
    using namespace BattleDefine;
    const bool spatters = _enemyData->hitEffect == SPATTER_HIT_EFFECT;
    // A last boss gets its own blast even if it spatters, while the stain below depends on
    // spattering alone. A boss that is not the last bursts like a normal enemy, but with the boss
    // sound.
    const char* effect = isLastBoss ? BOSS_DIE_EFFECT2_PATH
                         : spatters ? NORMAL_ENEMY_DIE_EFFECT1_PATH
                                    : NORMAL_ENEMY_DIE_EFFECT2_PATH;
    const Vec3 position = object().position();
    AutoPushEffectToPool::Play(effect, position + Math::UP * EFFECT_HEIGHT);
    if (spatters) {
        AutoPushEffectToPool::Play(ENEMY_DIE_EFFECT2_PATH, Math::WithY(position, STAIN_HEIGHT));
    }
    if (!playDieSound) return;
    BattleAssets::inst()->PlaySound(IsBoss() ? BOSS_DIE_EFFECT2_AUDIO_PATH
                                             : NORMAL_ENEMY_DIE_EFFECT1_AUDIO_PATH);
}

void EnemyBehaviour::RemoveSelf() {
    // Lets one call through per life, so the live counts below are lowered once. They are lowered
    // before the signal and the message go out, so listeners see the new numbers.
    if (!std::exchange(_inBattle, false)) return;
    isDead = true;
    RemoveBehaviorTree();
    BattleManager& manager = *BattleManager::inst();
    --manager.liveEnemyCount;
    if (IsBoss()) --manager.liveBossCount;
    onRemoveSelf.Send();
    Message::Send(MsgType::ENEMY_REMOVE);

    SetListening(false);
    Tweens::Kill(this);
    StopAllRoutines();
    DismissBullets();
    _buffContainer.RemoveAllBuff();
    AutoPushEffectToPool::RemoveAllOn(object());
    // Killing the tweens may have cut a hit's squash short, and the next life would start with a
    // misshapen model.
    model().SetLocalScale(1);
    BattleAssets::inst()->PushGameObjectToPool(_prefabPath, object());
}

void EnemyBehaviour::DismissBullets() {
    // Removing one may take others off the list.
    while (!lstCreatedBullet.empty()) {
        const Ref<EnemyBulletBehaviour> bullet = lstCreatedBullet.front();
        // Taken off before it is removed, so the loop ends whether or not the removal touches the
        // list. Bullets that may outlive their creator are only let go.
        lstCreatedBullet.RemoveAt(0);
        if (bullet && bullet->destroyWhenCreaterDestroy) bullet->RemoveSelf(false);
    }
}

}  // namespace tarnwick
