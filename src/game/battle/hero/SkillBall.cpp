/*
 * Turns an orbiter's contact with an enemy into skill effects. Init supplies the owner, the kind
 * and the effect group; until then contacts are ignored. A contact picks the trigger for the kind,
 * then takes matching effects from two sources, the orbiter's own group and those that the hero
 * holds, and passes both through TryFire.
 */
#include "game/battle/hero/SkillBall.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/SkillModel.h"

namespace tarnwick {
namespace {

// As the `triggerValue` of a held effect: it fires from every orbiter, whatever skill made that.
constexpr int FROM_EVERY_ORBITER = 1;

}  // namespace

REGISTER_COMPONENT(SkillBall);

void SkillBall::Init(Shared<BattleHeroInfo> hero, SurroundObjectType type, int skillEffectId) {
    _createrHeroBattleInfo = std::move(hero);
    _surroundObjType = type;
    _skillEffectId = skillEffectId;
}

void SkillBall::OnTriggerEnter(Collider& other) {
    if (!_createrHeroBattleInfo || _createrHeroBattleInfo->isHeroDead) return;
    SceneObject& enemy = other.body();
    if (enemy.tag != "Enemy" || !enemy.Find<EnemyBehaviour>()) return;

    const SkillTriggerType trigger = _surroundObjType == SurroundObjectType::LASER
                                         ? SkillTriggerType::SURROUND_LASER_HIT_ENEMY
                                         : SkillTriggerType::SKILL_BALL_HIT_ENEMY;
    for (const SkillEffectData& effect : SkillModel::inst()->GetSkillEffectData(_skillEffectId)) {
        if (effect.triggerType == trigger) TryFire(effect, enemy);
    }
    ForHeldEffects(*_createrHeroBattleInfo, trigger, [&](auto&, const SkillEffectData& effect) {
        // The value is cut to a whole number first, so 1.5 passes as 1, while 0.9 and 2 do not.
        if (Math::TruncateToInt(effect.triggerValue) == FROM_EVERY_ORBITER) TryFire(effect, enemy);
    });
}

// Each effect is tested for its chance separately. Only two target types do anything here, and
// HERO reaches the main hero's info, whoever owns the orbiter.
void SkillBall::TryFire(const SkillEffectData& effect, SceneObject& enemy) const {
    if (!BattleTool::CanRandomTriggerSkillEffect(effect)) return;
    if (effect.skillRangeType == SkillTargetType::TARGET_ENEMY) {
        BattleTool::HandleSkilleffectToSingleEnemy(_createrHeroBattleInfo, effect, enemy);
    } else if (effect.skillRangeType == SkillTargetType::HERO) {
        BattleTool::HandleSkillEffectToHero(BattleModel::inst()->mainHeroInfo, effect);
    }
}

}  // namespace tarnwick
