/*
 * Gives a skill bullet its hero: it keeps the hero's record, fires follow-up shots in that hero's
 * name and heals the main hero. Init has to come first, since the other steps read the row and the
 * record it sets up.
 */
#include "game/battle/hero/HeroBulletBehaviourBase.h"

#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootControllerBase.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

// Shares that add up to the cap may fall short of it by a rounding.
constexpr float CAP_TOLERANCE = 0.00001f;

}  // namespace

void HeroBulletBehaviourBase::Init(int bulletId, Shared<BattleHeroInfo> creater,
                                   const std::string& path) {
    // The row is read for followCreater only after Begin has been given its id.
    createrHeroBattleInfo = std::move(creater);
    Begin(bulletId, path);
    followCreater = bulletData->followCreater != 0;
}

void HeroBulletBehaviourBase::OnExploded() {
    if (bulletData->removeSelfShootId > 0) StartShoot(bulletData->removeSelfShootId);
}

// The field is emptied before the signal goes out, so a listener added during the sending is kept
// for the next removal.
void HeroBulletBehaviourBase::OnRemoved() { std::exchange(removeCallback, {}).Send(this); }

void HeroBulletBehaviourBase::StartShoot(int shootId, Ref<SceneObject> specifiedTarget) {
    // The controller stays on the object and is reused, so it is given the current hero's record
    // before each shot.
    const auto shooter = object().FindOrAdd<HeroBulletShootController>();
    shooter->Init(createrHeroBattleInfo);
    shooter->StartShoot(shootId, {.specifiedTarget = std::move(specifiedTarget)});
}

void HeroBulletBehaviourBase::ExcuteHitEnemyRestoreHp(float restoreHpRatio) const {
    BattleModel& battle = *BattleModel::inst();
    // Bullets of other heroes heal nobody, and do not use up the cap.
    if (createrHeroBattleInfo != battle.mainHeroInfo) return;
    if (bulletData->bulletType == HeroBulletType::SUPER_SKILL_BULLET) {
        const float cap = GameConfig::inst()->restoreHpRatioMaxOnceSuperSkill;
        if (cap - battle.restoredHpCurrSuperSkill <= CAP_TOLERANCE) return;
        // The cap is counted in shares of the maximum, not in points.
        battle.restoredHpCurrSuperSkill += restoreHpRatio;
    }
    HeroBehaviour& hero = *BattleManager::inst()->mainHero();
    // Fractions of a point are dropped: 0.015 of 250 is 3.75 and heals 3.
    hero.ReplyBloodValue(Math::TruncateToInt(hero.GetHpMax() * restoreHpRatio));
}

Ref<SceneObject> HeroBulletBehaviourBase::CreaterObject() const {
    return BattleManager::inst()->GetHero(*createrHeroBattleInfo);
}

}  // namespace tarnwick
